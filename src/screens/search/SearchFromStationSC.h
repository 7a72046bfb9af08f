#pragma once

#include "screens/AbstractSC.h"

namespace mirea {

class SearchFromStationSC : public AbstractSC {};

}  // namespace mirea
