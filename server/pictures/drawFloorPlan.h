#pragma once

#include "pictures/Canvas.h"
#include "sample/Unit.h"

namespace mirea::server {

/// The unit's rooms from above, 800 by 600.
void drawFloorPlan(Canvas& canvas, const Unit& unit);

}  // namespace mirea::server
