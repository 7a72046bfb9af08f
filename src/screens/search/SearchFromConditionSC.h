#pragma once

#include "screens/AbstractSC.h"

namespace mirea {

class SearchFromConditionSC : public AbstractSC {};

}  // namespace mirea
