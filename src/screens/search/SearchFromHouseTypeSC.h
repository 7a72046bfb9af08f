#pragma once

#include "screens/AbstractSC.h"

namespace mirea {

class SearchFromHouseTypeSC : public AbstractSC {};

}  // namespace mirea
