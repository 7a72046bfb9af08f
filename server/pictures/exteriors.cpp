/*
 * Composes three outdoor scenes from back to front with Outdoors, adding the balcony's own parts
 * by hand and its furniture with Interior. The seeds set how widely a picture is shared:
 * drawBuilding() varies by building, drawBalcony() by unit, and drawPark() depends on the estate
 * alone.
 */
#include "pictures/exteriors.h"

#include "pictures/Interior.h"
#include "pictures/Outdoors.h"

namespace mirea::server {

void drawBuilding(Canvas& canvas, const Unit& unit) {
    const Estate& estate = *unit.estate;
    const int seed = estate.seed() + 10 + unit.building;
    Outdoors outdoors(canvas, seed);
    Random random(seed + 100);

    outdoors.backdrop({0, 0, 800, 480});
    outdoors.lawn({0, 470, 800, 130});
    // Mirrors the layout: with 1 the second building and the lamp stand right and the bench left,
    // with -1 the other way round. The second building is drawn first because it stands behind.
    const double side = random.pick({-1, 1});
    if (estate.buildings > 1) outdoors.building({400 + side * 300, 474}, {330, 270}, estate);
    outdoors.building({400 - side * 20, 500}, {610, 470}, estate, unit.building);
    outdoors.hedge(130, 670, 512);

    canvas.box({0, 544, 800, 56}, 0xE9E1D2);
    canvas.box({0, 540, 800, 6}, 0xF8F4EA);
    outdoors.tree({60, 532}, random.between(110, 140) / 100.0);
    outdoors.tree({755, 530}, random.between(75, 95) / 100.0);
    outdoors.streetLamp({400 + side * 240, 540});
    outdoors.bench({400 - side * 190, 542});
    const double walker = random.between(300, 480);
    outdoors.person({walker, 578}, 0.9);
    outdoors.person({walker + 30, 580}, random.pick({0.6, 0.85}));
}

void drawBalcony(Canvas& canvas, const Unit& unit) {
    Outdoors outdoors(canvas, unit.seed());
    outdoors.backdrop({0, 0, 800, 380});
    outdoors.lawn({0, 380, 800, 140});
    outdoors.building({590, 410}, {260, 190}, *unit.estate);
    for (const double x : {70.0, 210.0, 350.0, 760.0})
        outdoors.tree({x, 440}, 0.7);

    // The view is already painted, so it shows through the faint panel and between the bars.
    const QRectF railing(0, 370, 800, 140);
    canvas.box(railing, Colour(WHITE).faded(25));
    canvas.grid(railing, unit.estate->mansion ? 4 : 22, 1, 0xFBFAF6, 8);
    canvas.box({0, 360, 800, 16}, 0xFBFAF6);
    canvas.box({0, 500, 800, 100}, 0xD3AE85);
    canvas.grid({0, 500, 800, 100}, 1, 4, 0xBF9870, 2);
    canvas.box({0, 494, 800, 12}, 0xEAE5DA);
    canvas.box({0, 0, 800, 30}, 0xEAE5DA);
    for (const double x : {0.0, 770.0})
        canvas.box({x, 0, 30, 506}, 0xF4F0E7);

    Interior interior(canvas, unit);
    interior.plant({110, 570}, 1.1);
    interior.plant({205, 574}, 0.6);
    interior.table({540, 572}, 150, 115);
    // Stands on the table: its foot at 457 is the table's foot at 572 less the height of 115, so
    // the two must change together.
    interior.plant({540, 457}, 0.3);
    for (const double x : {410.0, 670.0})
        interior.stool({x, 576});
}

void drawPark(Canvas& canvas, const Unit& unit) {
    Outdoors outdoors(canvas, unit.estate->seed());
    outdoors.backdrop({0, 0, 800, 370});
    outdoors.lawn({0, 360, 800, 240});
    for (const double x : {220.0, 590.0})
        outdoors.building({x, 368}, {310, 240}, *unit.estate);
    // Covers the feet of both buildings at 368, so it has to come after them.
    outdoors.hedge(0, 800, 380);
    outdoors.tree({60, 450}, 1.4);
    outdoors.tree({745, 440}, 1.25);
    outdoors.playground({400, 510});
    outdoors.bench({110, 578});
    outdoors.person({410, 540}, 0.75);
    outdoors.person({680, 574}, 1.2);
}

}  // namespace mirea::server
