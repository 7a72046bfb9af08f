#pragma once

#include "screens/AbstractSC.h"

namespace mirea {

class TrialApplicationConfirmSC : public AbstractSC {};

}  // namespace mirea
