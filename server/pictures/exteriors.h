#pragma once

#include "pictures/Canvas.h"
#include "sample/Unit.h"

// The outdoor pictures of a unit, each 800 by 600.

namespace mirea::server {

void drawBuilding(Canvas& canvas, const Unit& unit);
void drawBalcony(Canvas& canvas, const Unit& unit);
void drawPark(Canvas& canvas, const Unit& unit);

}  // namespace mirea::server
