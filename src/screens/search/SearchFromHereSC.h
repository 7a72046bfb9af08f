#pragma once

#include "screens/AbstractSC.h"

namespace mirea {

class SearchFromHereSC : public AbstractSC {};

}  // namespace mirea
