#pragma once

#include "screens/AbstractSC.h"

namespace mirea {

class EditConditionForSearchArticleConfirmSC : public AbstractSC {};

}  // namespace mirea
