#pragma once

#include "screens/AbstractSC.h"

namespace mirea {

class EditPersonalInfoForTrialApplicationSC : public AbstractSC {};

}  // namespace mirea
