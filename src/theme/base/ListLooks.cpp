#include "theme/base/BaseTinsmithMobileTheme.h"

namespace mirea {

void BaseTinsmithMobileTheme::addListLooks() {}

}  // namespace mirea
