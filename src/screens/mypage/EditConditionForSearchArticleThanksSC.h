#pragma once

#include "screens/AbstractThanksSC.h"

namespace mirea {

/// Says that the search condition is registered.
class EditConditionForSearchArticleThanksSC : public AbstractThanksSC {
protected:
    void initialize() override;
    void implementsHeaderElements() override;
    void implementsFooterElements() override;
};

}  // namespace mirea
