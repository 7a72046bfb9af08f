#pragma once

#include "screens/AbstractSC.h"

namespace mirea {

class EditConditionForSearchArticleThanksSC : public AbstractSC {};

}  // namespace mirea
