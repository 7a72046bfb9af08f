#pragma once

#include "screens/AbstractSC.h"

namespace mirea {

class CheckHistorySC : public AbstractSC {};

}  // namespace mirea
