#pragma once

#include "screens/AbstractSC.h"

namespace mirea {

class EditPersonalInfoForTrialApplicationConfirmSC : public AbstractSC {};

}  // namespace mirea
