#pragma once

#include <map>

#include "kit/controls/Label.h"
#include "kit/controls/LayoutGroup.h"
#include "kit/controls/ToggleGroup.h"
#include "screens/forms/FormTable.h"

namespace mirea {

/// A column that shows a form or a review from its table, and reads the answers back.
class FormView : public LayoutGroup {
public:
    /// The controls start with what `record` holds under their keys.
    explicit FormView(const form::Table& table, const Record& record = {});

    /// A text under the key of every control: "" for no answer. It includes what was still being composed.
    Record answers() const;
    /// Shows a check's messages above the form, in place of any earlier ones, and scrolls the screen up to them.
    void showMessages(const QStringList& messages);

private:
    void build(LayoutGroup& block, const form::Text& text, const Record& record);
    void build(LayoutGroup& block, const form::Input& input, const Record& record);
    void build(LayoutGroup& block, const form::Row& row, const Record& record);
    void build(LayoutGroup& block, const form::Choice& choice, const Record& record);
    void build(LayoutGroup& block, const form::Tick& tick, const Record& record);
    void build(LayoutGroup& block, const form::Picker& picker, const Record& record);
    void build(LayoutGroup& block, const form::Notes& notes, const Record& record);
    template <class Elements>
    void buildAll(LayoutGroup& block, const Elements& elements, const Record& record);

    /// From now on, enables `control` while the condition holds, and otherwise disables and clears it.
    void makeDependent(Control& control, const form::Condition& condition, const std::function<void()>& clear);

    Label& _noteLabel;
    std::map<std::string_view, ToggleGroup> _toggleGroups;
    std::vector<std::pair<std::string_view, std::function<QString()>>> _readers;
};

}  // namespace mirea
