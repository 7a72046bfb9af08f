#pragma once

#include "screens/AbstractSC.h"

namespace mirea {

class ThanksSC : public AbstractSC {};

}  // namespace mirea
