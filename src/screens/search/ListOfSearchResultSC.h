#pragma once

#include "screens/AbstractSC.h"

namespace mirea {

class ListOfSearchResultSC : public AbstractSC {};

}  // namespace mirea
