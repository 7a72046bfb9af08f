#pragma once

#include "screens/AbstractSC.h"

namespace mirea {

class DetailOfTrialApplicationSC : public AbstractSC {};

}  // namespace mirea
