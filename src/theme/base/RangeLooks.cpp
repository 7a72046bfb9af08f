#include "theme/base/BaseTinsmithMobileTheme.h"

namespace mirea {

void BaseTinsmithMobileTheme::addRangeLooks() {}

}  // namespace mirea
