#pragma once

#include "screens/AbstractSC.h"

namespace mirea {

class DetailSearchResultSC : public AbstractSC {};

}  // namespace mirea
