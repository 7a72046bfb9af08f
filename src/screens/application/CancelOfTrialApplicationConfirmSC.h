#pragma once

#include "screens/AbstractSC.h"

namespace mirea {

class CancelOfTrialApplicationConfirmSC : public AbstractSC {};

}  // namespace mirea
