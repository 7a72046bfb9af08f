/*
 * Declares the painters of the rooms, one function to a room; each paints onto the caller's
 * canvas, only reads the unit and returns nothing.
 */
#pragma once

#include "pictures/Canvas.h"
#include "sample/Unit.h"

// The indoor pictures of a unit, each 800 by 600.

namespace mirea::server {

void drawLivingRoom(Canvas& canvas, const Unit& unit);
void drawKitchen(Canvas& canvas, const Unit& unit);
void drawBedroom(Canvas& canvas, const Unit& unit);
void drawTatamiRoom(Canvas& canvas, const Unit& unit);
void drawBath(Canvas& canvas, const Unit& unit);
void drawWashroom(Canvas& canvas, const Unit& unit);
void drawToilet(Canvas& canvas, const Unit& unit);
void drawEntrance(Canvas& canvas, const Unit& unit);

}  // namespace mirea::server
