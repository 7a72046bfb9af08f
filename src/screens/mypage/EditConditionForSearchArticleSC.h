#pragma once

#include "screens/AbstractSC.h"
#include "screens/ServerExchange.h"
#include "screens/widgets/ConditionControls.h"

namespace mirea {

/// The form for the user's registered search condition, either by conditions or by estate names.
class EditConditionForSearchArticleSC : public AbstractSC {
protected:
    void initialize() override;
    void implementsHeaderElements() override;
    void implementsFooterElements() override;
    void button_triggerdHandeler(const Event& event) override;

    void setConditionSearchData();
    void setArticleNameSearchData();

private:
    void onJsonParseComplete(const Answer& answer);
    void allDataLoaded();
    void setConditionMode(LayoutGroup& block);
    void setArticleNameMode(LayoutGroup& block);

    /// Each is null until its mode is first shown.
    ConditionControls* _conditionControls = nullptr;
    CodeLists* _articleNameLists = nullptr;
    ServerExchange _exchange{*this};
};

}  // namespace mirea
