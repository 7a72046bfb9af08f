#pragma once

#include "screens/AbstractSC.h"

namespace mirea {

class CancelOfTrailApplicationThanksSC : public AbstractSC {};

}  // namespace mirea
