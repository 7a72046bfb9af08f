#pragma once

#include "screens/AbstractSC.h"

namespace mirea {

class News : public AbstractSC {};

}  // namespace mirea
