#pragma once

#include "screens/AbstractSC.h"

namespace mirea {

class EditConditionForSearchArticleSC : public AbstractSC {};

}  // namespace mirea
