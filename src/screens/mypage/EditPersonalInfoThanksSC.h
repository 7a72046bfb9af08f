#pragma once

#include "screens/AbstractThanksSC.h"

namespace mirea {

/// Says that the personal information is registered.
class EditPersonalInfoThanksSC : public AbstractThanksSC {
protected:
    void initialize() override;
    void implementsHeaderElements() override;
    void implementsFooterElements() override;
};

}  // namespace mirea
