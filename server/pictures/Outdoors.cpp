/*
 * Paints open-air scenery onto a Canvas, in colours that come largely from the one row of season
 * colours the constructor copies into _light. backdrop() builds on sky(), which places the clouds,
 * while building() assembles gable() and flat() in unscaled units and scales the whole to its
 * room. Details come from the single _random stream, so adding, dropping or reordering a call
 * changes the random details of later ones. Later calls paint over earlier ones, so callers work
 * from back to front.
 */
#include "pictures/Outdoors.h"

namespace mirea::server {
namespace {

constexpr double FLAT_WIDTH = 84;
constexpr double FLAT_HEIGHT = 54;
constexpr double GABLE_WIDTH = 92;
constexpr QRgb WOOD = 0x96694A;
constexpr QRgb IRON = 0x56606B;
constexpr QRgb LAMPLIGHT = 0xFFE19A;
constexpr QRgb CLOTHES[] = {0xD9594C, 0xF2B441, 0x3F86B5, 0x4FA58B, 0xEE8FA4, 0x7A6FB0};

}  // namespace

Outdoors::Outdoors(Canvas& canvas, Season season, int seed) : _canvas(canvas), _random(seed), _season(season) {
    // One row for each Season in the order of the enum, because the value itself is the index. The
    // order also matters to flat() and streetLamp(), which compare seasons with Sunset.
    constexpr Light lights[] = {
        {0x8CCBEE, 0xF3F7EC, 0xB5D3D6, 0xA9D47F, 0xFFC2D4, 0x8DBBD9},  // Spring
        {0x4FA9E6, 0xD5EFFA, 0x9CC6DA, 0x8CC868, 0x4FA565, 0x6FA9D1},  // Summer
        {0x74BDEB, 0xFFFAEA, 0xBFD5D6, 0xBCD276, 0xF4A93F, 0x86ADC4},  // Autumn
        {0x9ADADF, 0xFFF8DC, 0xAED5C6, 0x9FD183, 0x74BB68, 0x82BCCB},  // Morning
        {0x9AA5DC, 0xFFD6A8, 0xCDAFBB, 0x9DB872, 0x5F9668, 0x8C93BD},  // Sunset
        {0x1C2752, 0x5A5591, 0x3A3F73, 0x35595A, 0x3B7566, 0x4A5686},  // Night
    };
    _light = lights[static_cast<int>(season)];
}

// A separate generator, seeded with the inverted bits of seed, draws the season, so _random still
// starts fresh from seed. The upper bound is Sunset, the last value before Night, which keeps
// Night out.
Outdoors::Outdoors(Canvas& canvas, int seed)
    : Outdoors(canvas, static_cast<Season>(Random(~seed).between(0, static_cast<int>(Season::Sunset))), seed) {}

void Outdoors::sky(const QRectF& area) {
    _canvas.gradient(area, _light.zenith, _light.horizon);
    // Gives a point by percentages of the area, its height between 10 and 42 percent. x has its
    // own statement so that it is drawn before y; as two arguments of one call their order would
    // be unspecified.
    const auto somewhere = [&](int from, int to) {
        const double x = area.width() * _random.between(from, to) / 100;
        return area.topLeft() + QPointF(x, area.height() * _random.between(10, 42) / 100);
    };
    if (_season == Season::Night) {
        for (int star = 0; star < 60; ++star)
            _canvas.disc(somewhere(0, 100), 1 + star % 3 * 0.6, Colour(WHITE).faded(70));
        return;
    }
    const QPointF sun = somewhere(78, 94);
    _canvas.disc(sun, area.height() * 0.13, Colour(0xFFF8D8).faded(35));
    _canvas.disc(sun, area.height() * 0.08, 0xFFF8D8);
    // Three clouds, centred within 0 to 24, 34 to 58 and 68 to 92 percent of the width, so they
    // stay spread out. With a shorter side of 320 the scale lies between 0.448 and 0.768.
    for (int place = 0; place < 100; place += 34) {
        const QPointF centre = somewhere(place, place + 24);
        cloud(centre, std::min(area.width(), area.height()) * _random.between(14, 24) / 10'000);
    }
}

void Outdoors::cloud(QPointF centre, double scale) {
    const Colour colour = _season == Season::Sunset ? 0xFFE9DC : WHITE;
    _canvas.at(centre, scale, [&] {
        _canvas.box({-75, 0, 150, 32}, colour, 16);
        _canvas.disc({-26, 2}, 27, colour);
        _canvas.disc({16, -4}, 35, colour);
    });
}

void Outdoors::backdrop(const QRectF& area) {
    sky(area);
    const Colour distance = _light.distance;
    _canvas.within(area, [&] {
        for (int hill = 0; hill < 3; ++hill) {
            const QPointF centre(area.x() + area.width() * hill / 2, area.bottom() + 20);
            _canvas.oval(centre, area.width() * 0.36, area.height() * _random.between(30, 48) / 100,
                         distance.faded(45));
        }
        for (double x = area.x(); x < area.right();) {
            const double height = area.height() * _random.between(8, 28) / 100;
            const QRectF house(x, area.bottom() - height, area.height() * _random.between(8, 14) / 100, height);
            _canvas.box(house, distance);
            // Window strips lie 14 apart: a house 50 high gets them at 8, 22 and 36 below its top.
            // They are 12 narrower than the house, so even the narrowest needs an area higher than
            // 150.
            for (int row = 1; row < height / 14; ++row) {
                _canvas.box({x + 6, house.y() + row * 14 - 6, house.width() - 12, 4}, Colour(WHITE).faded(28));
            }
            x += house.width() + _random.between(2, 22);
        }
    });
}

void Outdoors::lawn(const QRectF& area) {
    _canvas.gradient(area, _light.grass, Colour(_light.grass).darker(112));
    for (int flower = 0; flower < area.width() / 14; ++flower) {
        const double x = area.x() + _random.between(0, area.width());
        const QPointF place(x, area.y() + _random.between(8, area.height()));
        _canvas.disc(place, 2.5, Colour(flower % 3 == 0 ? LAMPLIGHT : WHITE).faded(_season == Season::Night ? 15 : 70));
    }
}

void Outdoors::building(QPointF foot, QSizeF room, const Estate& estate, int number) {
    constexpr Paint paints[] = {{0xFAF3E3, 0xD9735B}, {0xFFFDF8, 0x5B9BC4}, {0xF7EBD3, 0x6BA583}, {0xF2DFCB, 0xA9644B},
                                {0xF1F2F0, 0x51677D}, {0xFFF6DF, 0xE9AE45}, {0xFBEDE8, 0xC96F7B}, {0xEFF5F1, 0x4FA5A3}};
    // A generator seeded by the estate picks the colours, so an estate's paint depends neither on
    // this picture's seed nor on what was drawn before.
    const Paint paint = _season == Season::Night ? Paint{0x9A9CC0, 0x6A6C9C} : Random(estate.seed() + 3).pick(paints);
    const int columns = estate.unitsPerFloor;
    const QSizeF front(columns * FLAT_WIDTH + 16, estate.floors * FLAT_HEIGHT + 14);
    // The smaller ratio fits both directions; the 44 makes space for the box on the roof, which
    // rises 42. Ten flats by five floors give a front of 856 by 284, so in a room of 610 by 470
    // the ratios are 0.64 and 1.43, and the width decides.
    const double scale = std::min(room.width() / (front.width() + GABLE_WIDTH), room.height() / (front.height() + 44));

    // Puts the origin at the upper left corner of the front, so that the middle of front and gable
    // together lands on foot.
    _canvas.at(foot - QPointF((front.width() + GABLE_WIDTH) / 2, front.height()) * scale, scale, [&] {
        _canvas.box({front.width() * 0.6, -42, 84, 40}, Colour(paint.wall).darker(110), estate.mansion ? 0 : 10);
        _canvas.box({front.width() * 0.6, -32, 84, 6}, paint.accent);
        _canvas.box({{0, 0}, front}, paint.wall);
        gable({front.width(), 0, GABLE_WIDTH, front.height()}, paint, number);
        _canvas.box({-8, -12, front.width() + GABLE_WIDTH + 16, 14}, paint.accent, 3);
        for (int row = 0; row < estate.floors; ++row) {
            for (int column = 0; column < columns; ++column) {
                const bool accented = estate.year % 2 == 0 ? column % 2 == 0 : (column + row) % 3 == 0;
                flat({8 + column * FLAT_WIDTH, 4 + row * FLAT_HEIGHT}, paint, estate.mansion, accented);
            }
        }
    });
}

// The number at 14 and the stairs at 84 are fixed heights, so wall must start at 0, as building()
// passes it. The stair window ends 66 above the ground, clear of the door, and needs a wall higher
// than 150. Five floors give 284, a window of 134 and 4 rows.
void Outdoors::gable(const QRectF& wall, const Paint& paint, int number) {
    _canvas.box(wall, Colour(paint.wall).darker(114));
    const QRectF stairs(wall.center().x() - 12, 84, 24, wall.height() - 150);
    _canvas.box(stairs, _light.glass);
    _canvas.grid(stairs, 1, static_cast<int>(stairs.height() / 27), Colour(paint.wall).darker(114), 6);
    _canvas.box({wall.x() + 22, wall.bottom() - 48, 48, 48}, IRON);
    _canvas.box({wall.x() + 14, wall.bottom() - 54, 64, 8}, paint.accent, 2);
    if (number != 0) _canvas.text({wall.x(), 14, wall.width(), 54}, std::to_string(number), 46, paint.accent);
}

void Outdoors::flat(QPointF corner, const Paint& paint, bool mansion, bool accented) {
    // Relies on Sunset and Night coming last in the enum. In the other seasons the && stops before
    // chance(), so no random number is used up.
    const bool lit = _season >= Season::Sunset && _random.chance(55);
    _canvas.at(corner, 1, [&] {
        _canvas.box({4, 4, 76, 46}, Colour(paint.wall).darker(116));
        _canvas.box({12, 10, 60, 38}, lit ? LAMPLIGHT : _light.glass);
        _canvas.polygon({{24, 10}, {36, 10}, {22, 40}, {12, 40}}, Colour(WHITE).faded(25));
        if (_random.chance(45)) _canvas.box({59, 10, 13, 38}, Colour(WHITE).faded(75));
        _canvas.box({41, 10, 2, 38}, paint.wall);
        if (_random.chance(20)) _canvas.disc({16, 28}, 8, 0x5FA566);

        // Comes after window, curtain and plant because it covers their lower part.
        const QRectF parapet(2, 31, 80, 20);
        if (accented) {
            _canvas.box(parapet, paint.accent, 1);
        } else if (mansion) {
            _canvas.box(parapet, Colour(0xD8EEF5).faded(_season == Season::Night ? 35 : 80));
        } else {
            _canvas.grid(parapet, 11, 1, paint.wall, 3.5);
        }
        // Exactly as wide as the pitch of the flats, so the rails of one floor join into a single
        // line.
        _canvas.box({0, 29, FLAT_WIDTH, 3}, Colour(paint.wall).lighter(105));
        if (!mansion && _season < Season::Sunset && _random.chance(16)) {
            _canvas.box({44, 27, 26, 20}, Colour(_random.pick(CLOTHES)).lighter(135), 3);
        }
    });
}

// The darker discs go behind the trunk and the lighter crown in front of it, which gives depth.
// The crown ends 192 units above foot, so scale 1.4 makes a tree about 269 high.
void Outdoors::tree(QPointF foot, double scale) {
    const Colour leaves = Colour(_light.leaves).darker(_random.between(98, 110));
    _canvas.at(foot, scale, [&] {
        _canvas.oval({0, 0}, 48, 7, Colour(INK).faded(12));
        _canvas.disc({-36, -104}, 40, leaves.darker(108));
        _canvas.disc({38, -108}, 42, leaves.darker(108));
        _canvas.line({{0, -4}, {0, -110}}, WOOD, 11);
        _canvas.line({{-26, -92}, {0, -58}, {28, -96}}, WOOD, 6);
        _canvas.disc({0, -142}, 50, leaves);
        _canvas.disc({-38, -122}, 31, leaves);
        _canvas.disc({36, -126}, 30, leaves);
        for (const QPointF spot : {QPointF(-18, -160), {12, -170}, {-44, -124}, {30, -132}, {-4, -128}}) {
            _canvas.oval(spot, 9, 6, Colour(WHITE).faded(22));
        }
    });
}

void Outdoors::hedge(double left, double right, double y) {
    const Colour green = Colour(_light.grass).darker(132);
    // Both ends are included: 130 to 670 gives 19 bushes. Nothing is drawn when right is less than
    // left.
    for (int bush = 0; bush * 30 <= right - left; ++bush) {
        const QPointF centre(left + bush * 30, y - _random.between(6, 11));
        _canvas.oval(centre, 23, 15, green.lighter(_random.between(98, 114)));
        if (_season != Season::Night && _random.chance(45)) _canvas.disc(centre - QPointF(4, 5), 3.5, 0xFFD9E2);
    }
}

void Outdoors::person(QPointF foot, double scale) {
    const Colour clothes = _random.pick(CLOTHES);
    _canvas.at(foot, scale, [&] {
        _canvas.oval({0, 2}, 18, 4, Colour(INK).faded(14));
        _canvas.line({{-7, -2}, {-3, -36}, {3, -36}, {8, -2}}, 0x465069, 7);
        _canvas.line({{-16, -36}, {-8, -58}, {8, -58}, {16, -36}}, clothes.darker(112), 6);
        _canvas.box({-11, -63, 22, 34}, clothes, 7);
        _canvas.disc({0, -76}, 11, 0x4E3B33);
        _canvas.disc({1, -72}, 8.5, 0xF7D2B4);
    });
}

void Outdoors::streetLamp(QPointF foot) {
    _canvas.at(foot, 1, [&] {
        _canvas.line({{0, 0}, {0, -112}}, IRON, 5);
        if (_season >= Season::Sunset) _canvas.disc({0, -120}, 28, Colour(LAMPLIGHT).faded(30));
        _canvas.disc({0, -120}, 12, 0xFFF4CF);
        _canvas.polygon({{-16, -124}, {0, -137}, {16, -124}}, IRON);
    });
}

void Outdoors::bench(QPointF foot) {
    _canvas.at(foot, 1, [&] {
        for (const double x : {-32.0, 32.0})
            _canvas.line({{x, 0}, {x, -44}}, IRON, 4);
        for (const double y : {-46.0, -35.0, -21.0})
            _canvas.box({-44, y, 88, 8}, 0xC58B5A, 3);
    });
}

void Outdoors::playground(QPointF foot) {
    _canvas.at(foot, 1, [&] {
        _canvas.oval({0, 0}, 290, 46, 0xF3E2B8);
        for (const double x : {-190.0, -140.0})
            _canvas.line({{x, 0}, {x, -150}}, CLOTHES[2], 8);
        _canvas.grid({-190, -100, 50, 100}, 1, 5, CLOTHES[2], 5);
        _canvas.polygon({{-208, -146}, {-165, -190}, {-122, -146}}, CLOTHES[0]);
        _canvas.line({{-192, -96}, {-134, -96}, {-52, -8}, {-22, -6}}, CLOTHES[1], 15);
        for (const double x : {60.0, 210.0})
            _canvas.line({{x - 24, 0}, {x, -140}, {x + 24, 0}}, CLOTHES[3], 7);
        _canvas.line({{56, -140}, {214, -140}}, CLOTHES[3], 9);
        for (const double x : {94.0, 146.0}) {
            // One line makes both ropes, 30 apart, and joins them below; the seat then covers the
            // joint and sticks out 4 on each side.
            _canvas.line({{x, -136}, {x, -36}, {x + 30, -36}, {x + 30, -136}}, IRON, 2);
            _canvas.box({x - 4, -39, 38, 8}, CLOTHES[0], 4);
        }
    });
}

void Outdoors::boat(QPointF foot, double scale) {
    _canvas.at(foot, scale, [&] {
        _canvas.polygon({{2, -18}, {2, -96}, {48, -18}}, WHITE);
        _canvas.polygon({{-4, -18}, {-4, -78}, {-36, -18}}, CLOTHES[1]);
        _canvas.polygon({{-44, -14}, {52, -14}, {36, 2}, {-32, 2}}, BRAND_RED);
    });
}

}  // namespace mirea::server
