#pragma once

#include "screens/AbstractSC.h"

namespace mirea {

class ListOfTrialApplicationSC : public AbstractSC {};

}  // namespace mirea
