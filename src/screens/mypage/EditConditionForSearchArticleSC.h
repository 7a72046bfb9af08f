#pragma once

#include "screens/AbstractFormSC.h"
#include "screens/widgets/ConditionControls.h"

namespace mirea {

/// The form for the user's registered search condition, either by conditions or by estate names.
class EditConditionForSearchArticleSC : public AbstractFormSC {
protected:
    void implementsHeaderElements() override;
    void load() override;
    void buildForm() override;
    void confirm() override;

    void setConditionSearchData();
    void setArticleNameSearchData();

private:
    void onJsonParseComplete(const Answer& answer);
    void setConditionMode(LayoutGroup& block);
    void setArticleNameMode(LayoutGroup& block);

    /// Each is null until its mode is first shown.
    ConditionControls* _conditionControls = nullptr;
    CodeLists* _articleNameLists = nullptr;
};

}  // namespace mirea
