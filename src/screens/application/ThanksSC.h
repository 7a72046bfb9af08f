#pragma once

#include "screens/AbstractThanksSC.h"

namespace mirea {

/// Says that the application is filed.
class ThanksSC : public AbstractThanksSC {
protected:
    void initialize() override;
    void implementsHeaderElements() override;
    void implementsFooterElements() override;
};

}  // namespace mirea
