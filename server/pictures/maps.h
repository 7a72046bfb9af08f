#pragma once

#include "pictures/Canvas.h"
#include "sample/Unit.h"

// The maps of a unit, each 1200 by 800.

namespace mirea::server {

/// The estate's buildings, the unit's own marked.
void drawSiteMap(Canvas& canvas, const Unit& unit);
/// The way from the station to the estate.
void drawGuideMap(Canvas& canvas, const Unit& unit);

}  // namespace mirea::server
