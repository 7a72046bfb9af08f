#pragma once

#include "screens/AbstractSC.h"

namespace mirea {

class TrialApplicationSC : public AbstractSC {};

}  // namespace mirea
