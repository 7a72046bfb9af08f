/*
 * Paints eight indoor scenes from fixed coordinates. Each function wraps the canvas and unit in an
 * Interior, lays down the room or tiled room first, then adds wall fittings and furniture, mixing
 * Interior's ready pieces with shapes drawn straight on the canvas. Order is depth: whatever is
 * painted later stands in front. Objects that rest on others share numbers with them, so moving
 * one piece means moving those that stand on it.
 */
#include "pictures/rooms.h"

#include "pictures/Interior.h"

namespace mirea::server {
namespace {

constexpr QRgb ENAMEL = 0xFCFCFA;
constexpr QRgb ENAMEL_SHADE = 0xE3E8EA;
constexpr QRgb STAINLESS = 0xAEB8BF;
constexpr QRgb BATH_WATER = 0xA6DBEA;

}  // namespace

// Window and curtains share one rectangle and must move together. The rug goes under sofa and
// table, and the small plant comes after the table because it stands on it: 556 - 66 = 490.
void drawLivingRoom(Canvas& canvas, const Unit& unit) {
    Interior interior(canvas, unit);
    interior.room();
    const QRectF glass(70, 90, 270, 340);
    interior.window(glass);
    interior.curtains(glass);
    interior.painting({470, 170, 130, 100});
    interior.painting({620, 195, 70, 75});
    interior.pendant(425, 80);
    interior.rug({480, 540}, 480);
    interior.sofa({575, 490});
    interior.table({480, 556}, 200, 66);
    interior.plant({480, 490}, 0.28);
    interior.plant({80, 530}, 1.15);
}

void drawKitchen(Canvas& canvas, const Unit& unit) {
    Interior interior(canvas, unit);
    interior.room();
    const auto& decor = interior.decor();
    // The tiles run from 190, where the wall cabinet ends, to 330; the worktop from 324 to 340
    // later covers the gap before the base cabinet at 336.
    const QRectF tiles(50, 190, 540, 140);
    canvas.box(tiles, ENAMEL);
    canvas.grid(tiles, 14, 5, ENAMEL_SHADE, 2);
    interior.cabinet({50, 70, 360, 120}, 4, decor.fabric.lighter(122));
    // Duct, hood, pot and hob are all centred on x 501 or 502; shift them together.
    canvas.box({470, 22, 64, 110}, STAINLESS);
    canvas.polygon({{462, 128}, {542, 128}, {584, 186}, {420, 186}}, Colour(STAINLESS).lighter(110));
    interior.shelf({240, 262}, 150);
    // The tap is painted before the worktop, which hides its foot, and the sink at 322 comes after
    // the worktop so as to lie on it.
    interior.tap({130, 326});
    canvas.box({462, 276, 78, 42}, decor.accent, 10);
    canvas.line({{452, 280}, {550, 280}}, decor.accent.darker(120), 7);
    canvas.disc({501, 271}, 7, INK);
    canvas.box({430, 316, 144, 10}, INK, 3);
    interior.shadow({400, 480}, 660);
    interior.cabinet({50, 336, 540, 144}, 5, decor.fabric);
    canvas.box({42, 324, 556, 16}, decor.wood, 4);
    canvas.box({90, 322, 130, 8}, STAINLESS, 3);
    // Two cabinets stacked as one tall unit: the upper ends at 350 and the lower starts at 348, so
    // no gap shows between them. Their foot at 480 is level with that of the base cabinet.
    interior.cabinet({620, 160, 136, 190}, 1, ENAMEL);
    interior.cabinet({620, 348, 136, 132}, 1, ENAMEL);
    interior.plant({688, 160}, 0.4);
    interior.rug({320, 545}, 380);
}

void drawBedroom(Canvas& canvas, const Unit& unit) {
    Interior interior(canvas, unit);
    interior.room();
    const QRectF glass(540, 110, 190, 200);
    interior.window(glass);
    interior.curtains(glass);
    interior.painting({230, 140, 170, 110});
    interior.pendant(90, 210);
    interior.rug({330, 545}, 560);
    // The cabinet's top edge is 392 and its middle x is 90, which is where the plant is put. In
    // the same way the shelf at 370 meets the top of the table, 490 - 120.
    interior.cabinet({40, 392, 100, 88}, 1, interior.decor().wood.lighter(120));
    interior.plant({90, 392}, 0.3);
    interior.bed({320, 545});
    interior.table({650, 490}, 190, 120);
    interior.shelf({640, 370}, 80);
    interior.stool({640, 525});
}

void drawTatamiRoom(Canvas& canvas, const Unit& unit) {
    Interior interior(canvas, unit);
    interior.room();
    const auto& decor = interior.decor();
    // This replaces the floor that room() has just laid, so it has to follow that call and precede
    // the furniture.
    interior.floor(0xCDCE8F, 4);
    canvas.box({0, 505, 800, 5}, 0x66794F);
    interior.window({230, 110, 180, 330});
    // The screens cover 60 to 230 and 410 to 580, so they meet the window exactly at both of its
    // sides.
    for (const double x : {60.0, 410.0}) {
        const QRectF screen(x, 108, 170, 336);
        canvas.box(screen, 0xFFFCF0);
        canvas.grid(screen, 3, 7, decor.wood.lighter(125), 3);
        canvas.frame(screen, decor.wood, 8);
    }
    canvas.box({0, 88, 800, 18}, decor.wood);
    canvas.box({606, 22, 20, 430}, decor.wood);
    // The strip is the backing of the scroll painted next, which leaves 10 of it showing at the
    // left and right.
    canvas.box({670, 130, 86, 210}, decor.fabric);
    interior.painting({680, 165, 66, 140});
    interior.plant({712, 462}, 0.45);
    for (const double x : {130.0, 530.0})
        canvas.box({x, 526, 120, 26}, decor.accent, 13);
    interior.table({390, 556}, 240, 72);
    // Pot, spout and cup rest on the table painted just before, whose top is at 556 - 72 = 484;
    // the cup ends there, at 466 + 18.
    canvas.oval({370, 469}, 22, 16, decor.fabric.darker(125));
    canvas.line({{388, 470}, {400, 458}}, decor.fabric.darker(125), 6);
    canvas.box({420, 466, 18, 18}, ENAMEL, 4);
}

void drawBath(Canvas& canvas, const Unit& unit) {
    Interior interior(canvas, unit);
    interior.tiledRoom();
    interior.window({420, 90, 250, 130});
    interior.mirror({80, 120, 110, 210});
    interior.shelf({70, 400}, 150);
    canvas.line({{260, 370}, {260, 110}, {276, 92}, {320, 92}}, STAINLESS, 8);
    canvas.polygon({{310, 92}, {330, 92}, {348, 116}, {292, 116}}, STAINLESS);
    // Doubling the offset spreads the spray: the left stream falls from x 300 to 280, the middle
    // one straight down at 320.
    for (const double x : {-20.0, 0.0, 20.0})
        canvas.line({{320 + x, 130}, {320 + x * 2, 250}}, BATH_WATER, 4, Qt::DotLine);
    interior.shadow({530, 522}, 430);
    canvas.box({320, 370, 430, 152}, ENAMEL, 40);
    canvas.box({350, 486, 370, 8}, ENAMEL_SHADE, 4);
    // The rim covers the tub's upper edge, and the water then goes inside the rim. Painted sooner,
    // the water would vanish under it.
    canvas.box({306, 346, 458, 52}, ENAMEL_SHADE, 26);
    canvas.box({330, 355, 410, 30}, BATH_WATER, 15);
    for (const double x : {610.0, 636.0, 664.0})
        canvas.disc({x, 358}, x == 636 ? 21 : 14, WHITE);
    canvas.oval({470, 360}, 20, 13, 0xF8CE46);
    // The beak precedes the head, so that the head's disc covers the end where they join.
    canvas.polygon({{448, 338}, {436, 344}, {450, 348}}, 0xE9833A);
    canvas.disc({458, 342}, 11, 0xF8CE46);
    interior.stool({160, 545});
}

void drawWashroom(Canvas& canvas, const Unit& unit) {
    Interior interior(canvas, unit);
    interior.tiledRoom();
    interior.mirror({190, 80, 210, 170});
    interior.towel({85, 220});
    // The tap and cabinet come before the basin, which overlaps the foot of the one and the top of
    // the other.
    interior.tap({278, 316});
    interior.shadow({400, 496}, 520);
    interior.cabinet({170, 346, 250, 150}, 2, interior.decor().wood.lighter(125));
    canvas.box({160, 314, 270, 38}, ENAMEL, 12);
    canvas.box({480, 290, 180, 206}, ENAMEL, 14);
    canvas.box({496, 306, 90, 14}, ENAMEL_SHADE, 5);
    canvas.disc({634, 313}, 10, STAINLESS);
    // Both discs are centred on x 570, the middle of the box from 480 to 660; the smaller one
    // leaves a steel ring of 14.
    canvas.disc({570, 408}, 62, STAINLESS);
    canvas.disc({570, 408}, 48, BATH_WATER);
    canvas.oval({554, 390}, 14, 9, Colour(WHITE).faded(60));
    interior.shelf({478, 190}, 184);
    interior.plant({735, 520}, 0.8);
    interior.rug({295, 552}, 280);
}

void drawToilet(Canvas& canvas, const Unit& unit) {
    Interior interior(canvas, unit);
    interior.tiledRoom();
    interior.window({330, 70, 140, 110});
    interior.shelf({560, 190}, 150);
    interior.painting({120, 110, 100, 110});
    interior.towel({170, 300});
    interior.rug({400, 540}, 300);
    canvas.box({330, 250, 140, 150}, ENAMEL_SHADE, 16);
    canvas.box({322, 240, 156, 22}, ENAMEL, 9);
    canvas.box({356, 460, 88, 76}, ENAMEL_SHADE, 18);
    // From here the ovals build up from back to front: the upright lid, the bowl, the seat and
    // last the water, which would be hidden if painted before the seat.
    canvas.oval({400, 345}, 58, 72, ENAMEL);
    canvas.oval({400, 444}, 78, 54, ENAMEL);
    canvas.oval({400, 420}, 84, 26, ENAMEL_SHADE);
    canvas.oval({400, 418}, 52, 13, BATH_WATER);
    canvas.box({540, 330, 52, 62}, WHITE, 8);
    canvas.box({534, 322, 64, 18}, STAINLESS, 6);
    interior.plant({680, 520}, 0.9);
}

void drawEntrance(Canvas& canvas, const Unit& unit) {
    Interior interior(canvas, unit);
    interior.room();
    const auto& decor = interior.decor();
    // The sunken floor widens towards the viewer, from 280 at the back to 380 in front, and the
    // wooden edge then covers its front line.
    canvas.polygon({{250, 450}, {530, 450}, {580, 530}, {200, 530}}, 0xCBC8C2);
    canvas.box({200, 526, 380, 10}, decor.wood);
    canvas.box({282, 72, 216, 378}, ENAMEL);
    // The door is inset by 14 at the top and sides but shares the frame's lower edge at 450, so no
    // frame shows beneath it.
    canvas.box({296, 86, 188, 364}, decor.fabric);
    canvas.box({322, 116, 26, 290}, 0xE8F4F7, 4);
    canvas.line({{458, 240}, {458, 310}}, ENAMEL_SHADE, 8);
    for (const double x : {340.0, 366.0})
        canvas.oval({x, 494}, 11, 20, decor.accent.darker(112));
    for (const double x : {426.0, 446.0})
        canvas.oval({x, 498}, 8, 14, BRAND_RED);
    interior.shadow({670, 490}, 200);
    interior.cabinet({570, 300, 200, 190}, 2, decor.wood.lighter(125));
    interior.plant({725, 300}, 0.45);
    interior.painting({580, 150, 100, 90});
    interior.mirror({90, 130, 110, 250});
    interior.stool({120, 520});
}

}  // namespace mirea::server
