#pragma once

#include "kit/controls/Check.h"
#include "kit/controls/PickerList.h"
#include "screens/AbstractSC.h"
#include "screens/ServerExchange.h"

namespace mirea {

/// The base of the result list and the browsing history: a list of units under a header that counts, sorts and refines
/// them, and over a footer that opens the icon legend.
class AbstractUnitListSC : public AbstractSC {
protected:
    void initialize() override;
    void implementsHeaderElements() override;
    void implementsFooterElements() override;
    void button_triggerdHandeler(const Event& event) override;

    /// Adds the list, with the units in the order given. Until then, sorting and refining do nothing.
    void showUnits(std::string_view listStyleName, Records units);
    /// The event that opens the detail of a chosen unit.
    virtual std::string_view detailEvent(const ArticleRecord& unit) const = 0;

    ServerExchange _exchange{*this};

private:
    void addSortPicker();
    void addRefinePanel();

    void onPickerChange();
    void dataFiltering();
    void showSorted(const Records& units);
    void changeArticleLength();
    void onListChangeHandler();

    Label* _utilLabelInHeaderLeftItems = nullptr;
    PickerList* _pickerlistInHeaderRightItems = nullptr;
    /// One for each of REFINE_BOXES.
    std::vector<Check*> _checks;
    Button* _refineBtn = nullptr;
    List* _list = nullptr;
    /// Every refine starts from these.
    Records _receivedUnits;
};

}  // namespace mirea
