#pragma once

#include "screens/AbstractThanksSC.h"

namespace mirea {

/// Says that the request to cancel an application has gone to the administrator.
class CancelOfTrailApplicationThanksSC : public AbstractThanksSC {
protected:
    void initialize() override;
    void implementsHeaderElements() override;
};

}  // namespace mirea
