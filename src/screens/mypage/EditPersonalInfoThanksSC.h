#pragma once

#include "screens/AbstractSC.h"

namespace mirea {

class EditPersonalInfoThanksSC : public AbstractSC {};

}  // namespace mirea
