/*
 * Paints two maps on a 1200 by 800 canvas, back to front, so a later call covers what lies under
 * it. Each map seeds one Random from the estate, with its own offset, and hands it down through
 * the helpers; adding, dropping or moving a draw changes the scenery painted after it. The site
 * map also depends on the unit's building number, while the guide map is the same for all units of
 * an estate.
 */
#include "pictures/maps.h"

#include "Random.h"

namespace mirea::server {
namespace {

constexpr QRgb LAND = 0xF3EFE4;
constexpr QRgb PARK = 0xC5E2A0;
constexpr QRgb WATER = 0xA9D7EC;
constexpr QRgb KERB = 0xD9D3C5;
constexpr QRgb SLATE = 0x62778A;

// All kerbs are painted before any road surface; done route by route, a later kerb would cut
// across an earlier road at the junction. A road 24 wide gets a kerb line of 30, which shows 3 on
// each side.
void roads(Canvas& canvas, const QList<QList<QPointF>>& routes, double width) {
    for (const auto& route : routes)
        canvas.line(route, KERB, width + 6);
    for (const auto& route : routes)
        canvas.line(route, WHITE, width);
}

void treetop(Canvas& canvas, QPointF centre, Random& random) {
    const double radius = random.between(14, 20);
    const Colour leaves = random.pick({0x7DBB6E, 0x7DBB6E, 0x97C977, 0xF3BCCB});
    canvas.disc(centre + QPointF(3, 4), radius, Colour(INK).faded(12));
    canvas.disc(centre, radius, leaves);
    canvas.disc(centre - QPointF(4, 4), radius / 2, Colour(WHITE).faded(22));
}

// The shadow must come first, as the roof then covers all of it but a strip below and to the
// right.
void roof(Canvas& canvas, const QRectF& rect, const Colour& colour, const std::string& name, int size) {
    canvas.box(rect.translated(6, 8), Colour(INK).faded(16), 8);
    canvas.box(rect, colour, 8);
    canvas.frame(rect.adjusted(7, 7, -7, -7), Colour(WHITE).faded(35), 2, 4);
    canvas.text(rect, name, size, WHITE);
}

void compass(Canvas& canvas) {
    canvas.at({1126, 74}, 1, [&] {
        canvas.disc({0, 0}, 50, KERB);
        canvas.disc({0, 0}, 47, WHITE);
        canvas.polygon({{0, -8}, {16, 34}, {0, 24}, {-16, 34}}, BRAND_RED);
        canvas.text({-20, -44, 40, 34}, "N", 26, INK);
    });
}

void siteBuildings(Canvas& canvas, const Unit& unit, Random& random) {
    const QRectF ground(90, 150, 720, 500);
    const int count = unit.estate->buildings;
    // With 7 buildings there are 2 columns and (7 + 2 - 1) / 2 = 4 rows, so plots are 360 by 125
    // and the eighth becomes a green.
    const int columns = count <= 3 ? 1 : count <= 8 ? 2 : 3;
    const int rows = (count + columns - 1) / columns;
    const QSizeF plot(ground.width() / columns, ground.height() / rows);
    for (int row = 1; row <= rows; ++row) {
        // Counting rows from 1 puts the path near the lower edge of its row. It ends at 820, just
        // short of the kerb of the road at 848, whose edge is at 821.
        const double y = ground.y() + row * plot.height() - 6;
        canvas.line({{ground.x(), y}, {820, y}}, 0xFBF8EE, 14);
    }
    for (int index = 0; index < rows * columns; ++index) {
        const int row = index / columns;
        // The centre sits at 0.45 of the height, not half, to leave room for the path below.
        const QPointF centre =
            ground.topLeft() + QPointF((index % columns + 0.5) * plot.width(), (row + 0.45) * plot.height());
        QRectF rect(0, 0, plot.width() * 0.72, plot.height() * 0.58);
        rect.moveCenter(centre);
        // Trees precede the roof, which hides the part of them that reaches over it. No draw
        // depends on the unit's building, so neighbours see the same trees.
        for (const double x : {rect.left() - 20, rect.right() + 20})
            treetop(canvas, {x, centre.y() + random.between(-26, 26)}, random);
        if (index < count) {
            roof(canvas, rect, index + 1 == unit.building ? BRAND_RED : SLATE, std::to_string(index + 1) + "棟", 38);
        } else {
            canvas.box(rect, PARK, 30);
            canvas.text(rect, "広場", 30, INK);
        }
    }
}

void siteAmenities(Canvas& canvas, Random& random) {
    canvas.box({890, 150, 230, 200}, PARK, 36);
    canvas.oval({1030, 280}, 58, 36, WATER);
    for (const QPointF place : {QPointF(926, 300), {950, 322}, {1088, 190}, {922, 186}})
        treetop(canvas, place, random);
    canvas.text({890, 176, 230, 50}, "公園", 32, INK);
    roof(canvas, {920, 378, 170, 76}, 0xD99A4E, "集会所", 30);

    canvas.box({890, 486, 230, 170}, 0xD5D8DA, 10);
    for (const double y : {494.0, 600.0}) {
        canvas.grid({890, y, 230, 48}, 6, 1, WHITE, 3);
        // A bay is 230 / 6, about 38.3 wide; a car 22 wide set 8 in leaves about 8 on its other
        // side. The colour is drawn only for an occupied bay.
        for (int bay = 0; bay < 6; ++bay) {
            if (random.chance(60))
                canvas.box({898 + bay * 38.3, y + 4, 22, 40}, random.pick({WHITE, SLATE, 0xD9786Fu}), 7);
        }
    }
    canvas.text({890, 486, 230, 166}, "駐車場", 30, INK);
}

/// The streets of a guide map cross at these columns and rows.
QPointF crossing(int column, int row) {
    // Column 5 falls on the right edge at 1200, while row 4 at 820 lies below the canvas.
    return {column * 240.0, row * 205.0};
}

// The inset of 26 clears half a street with its kerb, 15, and leaves 11 of open land. A block
// measures 188 by 153.
QRectF streetBlock(int column, int row) {
    return QRectF(crossing(column, row), crossing(column + 1, row + 1)).adjusted(26, 26, -26, -26);
}

void town(Canvas& canvas, Random& random) {
    canvas.box({0, 0, 1200, 800}, LAND);
    QList<QList<QPointF>> streets;
    for (int column = 0; column < 5; ++column) {
        for (int row = 0; row < 4; ++row) {
            for (int house = 0; house < 6; ++house) {
                // Integer division lays six houses out as 3 by 2: house 4 is offset by 64 + 4 = 68
                // and 76 + 6 = 82.
                const QPointF corner =
                    streetBlock(column, row).topLeft() + QPoint(house % 3 * 64 + 4, house / 3 * 76 + 6);
                if (random.chance(78)) canvas.box({corner, QSizeF(52, random.between(44, 62))}, 0xE6DFCF, 5);
            }
            // A block adds just its right and lower sides; the other two come from its neighbours,
            // so no stretch is listed twice.
            streets.append({crossing(column + 1, row), crossing(column + 1, row + 1), crossing(column, row + 1)});
        }
    }
    roads(canvas, streets, 24);
}

void landmark(Canvas& canvas, const QRectF& block, const Colour& colour, const std::string& name) {
    canvas.box(block, colour, 14);
    canvas.text(block, name, 28, INK);
}

}  // namespace

void drawSiteMap(Canvas& canvas, const Unit& unit) {
    Random random(unit.estate->seed() + 4);
    canvas.box({0, 0, 1200, 800}, LAND);
    canvas.box({56, 110, 1088, 580}, BRAND_GREEN, 28);
    siteBuildings(canvas, unit, random);
    // The ends at -20 and 1220 lie outside the canvas, so the main road runs off both sides.
    roads(canvas, {{{-20, 740}, {1220, 740}}, {{848, 140}, {848, 740}}}, 48);
    canvas.line({{0, 740}, {1200, 740}}, KERB, 4, Qt::DashLine);
    siteAmenities(canvas, random);
    for (int x = 90; x < 800; x += 58)
        treetop(canvas, QPoint(x, 684), random);
    canvas.tag({640, 740}, "バス停「" + unit.estate->town + "」", 26, WHITE, 0x4F8F95);
    canvas.text({60, 20, 900, 70}, unit.estate->name, 44, INK, Qt::AlignLeft | Qt::AlignVCenter);
    compass(canvas);
}

void drawGuideMap(Canvas& canvas, const Unit& unit) {
    const Estate& estate = *unit.estate;
    Random random(estate.seed() + 5);
    town(canvas, random);
    const bool eastward = random.chance(50);
    const auto column = [&](int fromStation) { return eastward ? fromStation : 4 - fromStation; };
    const auto street = [&](int fromStation) { return eastward ? fromStation : 5 - fromStation; };

    const double river = crossing(street(0), 0).x();
    const double inward = eastward ? 1 : -1;
    canvas.line({{river + inward * 330, -30},
                 {river + inward * 130, 110},
                 {river + inward * 90, 330},
                 {river - inward * 40, 470}},
                WATER, 56);
    // The choices offered keep the landmarks off one another and off the estate's own block at
    // column(3), row 1.
    landmark(canvas, streetBlock(column(2), 0), 0xF6DDB0, estate.town + "\n小学校");
    landmark(canvas, streetBlock(column(random.pick({1, 2})), 1), PARK, "公園");
    landmark(canvas, streetBlock(column(random.pick({2, 3})), 2), 0xF7D3CB, "スーパー");
    landmark(canvas, streetBlock(column(4), 2), 0xD5E3F2, "郵便局");

    canvas.line({{0, 710}, {1200, 710}}, SLATE, 16);
    canvas.line({{0, 710}, {1200, 710}}, WHITE, 9, Qt::DashLine);
    canvas.tag({600 + inward * 250, 760}, estate.station.railway, 26, SLATE, WHITE);

    const QPointF station(crossing(street(1), 0).x(), 710);
    const QRectF home = streetBlock(column(3), 1);
    const int turn = random.pick({2, 3});
    // Going east with turn 3, the way runs (240, 710), (240, 615), (720, 615), (720, 410), (840,
    // 410), (840, 307.5). With turn 2 the third and fourth points coincide. The roof painted later
    // covers its end.
    canvas.line({station,
                 crossing(street(1), turn),
                 crossing(street(3), turn),
                 crossing(street(3), 2),
                 {home.center().x(), crossing(0, 2).y()},
                 home.center()},
                BRAND_RED, 10, Qt::DotLine);
    canvas.tag(station, std::string(estate.station.name) + "駅", 38, WHITE, SLATE);
    canvas.tag((crossing(street(1), turn) + crossing(street(2), turn)) / 2,
               "徒歩" + std::to_string(estate.walkMinutes) + "分", 30, BRAND_RED, WHITE);
    roof(canvas, home, BRAND_RED, "現地", 44);
    canvas.tag({home.center().x(), home.top() - 36}, estate.name, 34, WHITE, INK);
    compass(canvas);
}

}  // namespace mirea::server
