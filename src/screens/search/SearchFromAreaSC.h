#pragma once

#include "screens/AbstractSC.h"

namespace mirea {

class SearchFromAreaSC : public AbstractSC {};

}  // namespace mirea
