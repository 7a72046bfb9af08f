#include "theme/app/CustomTheme.h"

namespace mirea {

void CustomTheme::addAppListLooks() {}

}  // namespace mirea
