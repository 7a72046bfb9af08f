#pragma once

#include "screens/AbstractSC.h"

namespace mirea {

class SearchFromArticleNameSC : public AbstractSC {};

}  // namespace mirea
