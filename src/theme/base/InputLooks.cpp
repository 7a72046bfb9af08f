#include "theme/base/BaseTinsmithMobileTheme.h"

namespace mirea {

void BaseTinsmithMobileTheme::addInputLooks() {}

}  // namespace mirea
