#pragma once

#include "screens/AbstractConfirmSC.h"

namespace mirea {

/// Shows in words the search condition that its form has left, and registers it.
class EditConditionForSearchArticleConfirmSC : public AbstractConfirmSC {
public:
    EditConditionForSearchArticleConfirmSC()
        : AbstractConfirmSC(ScreenList::SHOW_EDIT_CONDITION_FOR_SEARCH_ARTICLE_THANKS) {}

protected:
    void initialize() override;
    void implementsHeaderElements() override;
    Request request() const override;
};

}  // namespace mirea
