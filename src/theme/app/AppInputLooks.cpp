#include "theme/app/CustomTheme.h"

namespace mirea {

void CustomTheme::addAppInputLooks() {}

}  // namespace mirea
