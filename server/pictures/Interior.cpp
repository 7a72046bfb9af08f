/*
 * Draws rooms and their furniture on a scene 800 wide and 600 high, from back to front: whatever
 * is drawn later covers what is there. `room` or `tiledRoom` comes first, as it paints the whole
 * background and may flip the scene, and the pieces follow. Colours come from one decor picked for
 * the unit. The pieces share one random generator, so an added or reordered draw changes the
 * choices after it.
 */
#include "pictures/Interior.h"

#include "pictures/Outdoors.h"

namespace mirea::server {
namespace {

constexpr QRgb TRIM = 0xFDFCF8;
constexpr QRgb STEEL = 0x9FABB3;

const Interior::Decor DECORS[] = {
    {0xF6EEDF, 0xDDB88A, 0xB07F52, 0x6E9FB5, 0xF0B84F}, {0xE3EEE4, 0xE3C79E, 0xBC9163, 0xDE9A6E, 0x5E9678},
    {0xE4ECF3, 0xC79D72, 0x8F6848, 0x5B7399, 0xE98E76}, {0xF9E9E0, 0xE6CDA9, 0xC29A6E, 0x8FB596, 0xD9786F},
    {0xF0EDE8, 0xAD8160, 0x7A5840, 0xDDB154, 0x4F8F95}, {0xFBF3D9, 0xD6AE7E, 0xA87A4F, 0xC4695E, 0x7FA8C4}};

}  // namespace

// `_decor` is picked with `_random`, which is made from `_seed`. Members are initialised in the
// order of their declaration, so the class must declare them in this order.
Interior::Interior(Canvas& canvas, const Unit& unit)
    : _canvas(canvas), _seed(unit.seed()), _random(_seed), _decor(_random.pick(DECORS)) {}

void Interior::room() {
    // The flip affects only later drawing, so it precedes the first shape. Everything added to the
    // room afterwards is flipped with it.
    if (_random.chance(50)) _canvas.mirror();
    _canvas.gradient({0, 0, 800, FLOOR_LINE}, _decor.wall.darker(104), _decor.wall.lighter(102));
    _canvas.box({0, 0, 800, 22}, TRIM);
    _canvas.box({0, FLOOR_LINE - 14, 800, 14}, TRIM);
    floor(_decor.floor, 16);
}

void Interior::tiledRoom() {
    // The plain room is painted first and then partly covered: tiles go over the lower wall and a
    // pale floor over the boards. The trim at 264 hides the upper edge of the tiles.
    room();
    const QRectF tiles(0, 270, 800, FLOOR_LINE - 270);
    _canvas.box(tiles, _decor.fabric.faded(40));
    _canvas.grid(tiles, 18, 4, Colour(WHITE).faded(60), 2);
    _canvas.box({0, 264, 800, 8}, TRIM);
    floor(0xE4E0D8, 8);
}

void Interior::floor(const Colour& colour, int boards) {
    _canvas.gradient({0, FLOOR_LINE, 800, 600 - FLOOR_LINE}, colour.darker(106), colour.lighter(104));
    for (int board = 0; board <= boards; ++board) {
        // The seams spread from the middle to suggest depth: x = 0 runs to -240 at the bottom, 400
        // stays at 400 and 800 runs to 1040. `boards` is a divisor and must be at least 1.
        const double x = 800.0 * board / boards;
        _canvas.line({{x, FLOOR_LINE + 1}, {400 + (x - 400) * 1.6, 600}}, colour.darker(113), 1.5);
    }
}

void Interior::window(const QRectF& glass) {
    // The clip cuts off the parts of the view that reach past the glass, such as the foot of the
    // tree, which lies a fifth of the height below the sill. The view gets the seed itself and
    // takes nothing from `_random`.
    _canvas.within(glass, [&] {
        Outdoors outdoors(_canvas, _seed);
        outdoors.backdrop(glass);
        outdoors.tree(glass.bottomLeft() + QPointF(glass.width() * 0.25, glass.height() * 0.2), glass.height() / 380);
    });
    _canvas.grid(glass, 2, 1, TRIM, 8);
    _canvas.frame(glass, TRIM, 12);
    // Faint daylight on the floor, slanting to the right and 60 wider at the front. Furniture
    // belongs after the window, or this patch would tint it.
    _canvas.polygon({{glass.left(), FLOOR_LINE + 8},
                     {glass.right(), FLOOR_LINE + 8},
                     {glass.right() + 110, 570},
                     {glass.left() + 50, 570}},
                    Colour(0xFFFBE8).faded(26));
}

void Interior::curtains(const QRectF& glass) {
    // Each cloth is 60 wide and overlaps the glass by 26. For glass from 200 to 500 they cover 166
    // to 226 and 474 to 534.
    for (const double x : {glass.left() - 34, glass.right() - 26}) {
        const QRectF cloth(x, glass.top() - 20, 60, glass.height() + 34);
        _canvas.box(cloth, _decor.accent.lighter(118), 8);
        _canvas.grid(cloth, 4, 1, _decor.accent.faded(55), 4);
    }
    _canvas.line({glass.topLeft() + QPointF(-44, -20), glass.topRight() + QPointF(44, -20)}, _decor.wood, 7);
}

void Interior::painting(const QRectF& rect) {
    _canvas.box(rect, TRIM);
    const QRectF art = rect.adjusted(10, 10, -10, -10);
    // The ovals are centred on the lower corners, so the clip leaves a quarter of each as hills.
    // They come after the disc and may cover part of it.
    _canvas.within(art, [&] {
        _canvas.box(art, _decor.accent.faded(22));
        _canvas.disc(art.center() + QPointF(_random.between(-18, 18), -art.height() / 5), art.height() / 6,
                     _decor.accent);
        _canvas.oval(art.bottomLeft(), art.width() * 0.7, art.height() * 0.5, _decor.fabric.lighter(120));
        _canvas.oval(art.bottomRight(), art.width() * 0.7, art.height() * 0.35, _decor.fabric);
    });
    _canvas.frame(rect, _decor.wood, 5);
}

// Draws a looking glass on the wall; flipping the picture is the work of `Canvas::mirror`.
void Interior::mirror(const QRectF& glass) {
    _canvas.box(glass, 0xD3E8F0, 14);
    const QPointF glint = glass.topLeft() + QPointF(22, 62);
    _canvas.line({glint, glint + QPointF(36, -38)}, Colour(WHITE).faded(70), 7);
    _canvas.line({glint + QPointF(4, 22), glint + QPointF(52, -28)}, Colour(WHITE).faded(50), 4);
    _canvas.frame(glass, _decor.wood, 7, 14);
}

void Interior::cabinet(const QRectF& rect, int doors, const Colour& colour) {
    _canvas.box(rect, colour.darker(114), 4);
    // Leaves a gap of 4 around and between the doors. A cabinet 304 wide with three doors has a
    // step of 100 and leaves 96 wide. `doors` must not be 0.
    const double width = (rect.width() - 4) / doors;
    for (int door = 0; door < doors; ++door) {
        const QRectF leaf(rect.x() + 4 + door * width, rect.y() + 4, width - 4, rect.height() - 8);
        _canvas.box(leaf, colour, 3);
        _canvas.box({leaf.center().x() - 15, leaf.y() + 16, 30, 5}, colour.darker(150), 2);
    }
}

void Interior::shelf(QPointF left, double width) {
    // Jars stand 35 apart, though 36 is allowed for each, so the last one stays on the board. A
    // width of 180 holds five, the last ending at 173.
    for (int jar = 0; jar < static_cast<int>(width / 36); ++jar) {
        const double height = _random.between(28, 50);
        // The glass reaches 3 below the top of the board, which is drawn last and hides its foot.
        const QRectF glass(left.x() + 8 + jar * 35, left.y() - height, 25, height + 3);
        _canvas.box(glass.adjusted(6, -7, -6, -10), _decor.wood, 2);
        _canvas.box(glass, jar % 3 == 0 ? _decor.accent : jar % 3 == 1 ? Colour(0xD9D2C3) : _decor.fabric, 6);
    }
    _canvas.box({left, QSizeF(width, 9)}, _decor.wood, 3);
}

void Interior::towel(QPointF rail) {
    _canvas.at(rail, 1, [&] {
        _canvas.line({{-48, 0}, {48, 0}}, STEEL, 6);
        _canvas.box({-32, -6, 64, 104}, _decor.accent, 6);
        _canvas.grid({-32, 62, 64, 36}, 1, 3, WHITE, 4);
    });
}

void Interior::tap(QPointF foot) {
    _canvas.at(foot, 1, [&] { _canvas.line({{0, 0}, {0, -40}, {8, -50}, {28, -50}, {35, -38}}, STEEL, 8); });
}

void Interior::pendant(double x, double drop) {
    _canvas.at({x, drop}, 1, [&] {
        // The origin lies at the lamp, so 22 - `drop` is height 22 in the room, the lower edge of
        // the ceiling trim. With a drop of 120 the cord starts at -98.
        _canvas.line({{0, 22 - drop}, {0, 0}}, INK, 2.5);
        _canvas.disc({0, 38}, 46, Colour(0xFFF0B8).faded(30));
        _canvas.disc({0, 36}, 12, 0xFFEFB0);
        _canvas.polygon({{-13, 0}, {13, 0}, {40, 36}, {-40, 36}}, _decor.accent);
    });
}

void Interior::plant(QPointF foot, double scale) {
    _canvas.at(foot, scale, [&] {
        shadow({0, 0}, 80);
        int shade = 100;
        for (const QPointF leaf :
             {QPointF(-22, -168), {24, -156}, {-42, -122}, {44, -112}, {0, -128}, {-20, -90}, {22, -84}}) {
            _canvas.line({{0, -50}, leaf}, 0x4B8355, 3);
            // `shade` grows before use, so the seven leaves lighten from 105 to 135 percent.
            _canvas.oval(leaf, 17, 25, Colour(0x4A8F5F).lighter(shade += 5));
        }
        // The pot follows the stems to hide the point where they meet.
        _canvas.polygon({{-30, -54}, {30, -54}, {23, 0}, {-23, 0}}, 0xD08A63);
        _canvas.box({-34, -60, 68, 13}, 0xDE9B74, 4);
    });
}

void Interior::rug(QPointF centre, double width) {
    _canvas.oval(centre, width / 2, 44, _decor.accent.lighter(125));
    _canvas.oval(centre, width / 2 - 16, 35, 0xFAF4E6);
}

void Interior::table(QPointF foot, double width, double height) {
    shadow(foot, width);
    _canvas.at(foot, 1, [&] {
        for (const double side : {-0.5, 0.5}) {
            // The legs splay outwards: for a width of 200 they stand 66 from the middle at the top
            // and 80 at the floor. Their upper ends lie behind the table top, which is drawn after
            // them.
            _canvas.line({{side * width * 0.66, 6 - height}, {side * width * 0.8, -2}}, _decor.wood.darker(112), 8);
        }
        _canvas.box({-width / 2, -height, width, 13}, _decor.wood, 6);
    });
}

void Interior::stool(QPointF foot) {
    table(foot, 72, 66);
    // The cushion spans 76 to 59 above the foot and so covers the upper part of the table top,
    // which lies at 66 to 53.
    _canvas.box({foot.x() - 36, foot.y() - 76, 72, 17}, _decor.fabric, 8);
}

void Interior::sofa(QPointF foot) {
    shadow(foot, 330);
    _canvas.at(foot, 1, [&] {
        for (const double x : {-130.0, 130.0})
            _canvas.line({{x, -20}, {x, -3}}, _decor.wood, 10);
        _canvas.box({-140, -160, 280, 130}, _decor.fabric, 24);
        _canvas.box({-1, -150, 2, 70}, _decor.fabric.darker(112));
        _canvas.box({-120, -132, 64, 60}, _decor.accent, 14);
        _canvas.box({58, -128, 60, 56}, TRIM, 14);
        _canvas.box({-150, -52, 300, 34}, _decor.fabric.darker(114), 10);
        // The two seat cushions end 1 short of the middle on either side, which leaves a gap of 2
        // in line with the seam of the back.
        for (const double x : {-130.0, 1.0})
            _canvas.box({x, -80, 129, 34}, _decor.fabric.lighter(112), 12);
        // The arms come last because they overlap the ends of the back and of the seat.
        for (const double x : {-164.0, 126.0})
            _canvas.box({x, -108, 38, 90}, _decor.fabric.darker(107), 16);
    });
}

void Interior::bed(QPointF foot) {
    shadow(foot, 400);
    _canvas.at(foot, 1, [&] {
        _canvas.box({-150, -236, 300, 130}, _decor.wood, 16);
        for (const double x : {-170.0, 170.0})
            _canvas.line({{x, -20}, {x, -3}}, _decor.wood, 12);
        _canvas.polygon({{-146, -160}, {146, -160}, {186, -76}, {-186, -76}}, 0xF3EFE6);
        for (const double x : {-126.0, 10.0})
            _canvas.box({x, -192, 116, 48}, WHITE, 18);
        // The blanket starts 14 below the pillows, so a strip of sheet shows between them. It
        // widens towards the viewer, and the front panel that follows covers its lower edge.
        _canvas.polygon({{-162, -130}, {162, -130}, {190, -72}, {-190, -72}}, _decor.fabric.lighter(115));
        _canvas.box({-190, -80, 380, 62}, _decor.fabric, 10);
        _canvas.box({-190, -46, 380, 9}, _decor.accent);
    });
}

// The factor gives a radius, so the shadow is 1.12 times as wide as the piece and sticks out on
// both sides. It has to be drawn before the piece that stands on it.
void Interior::shadow(QPointF foot, double width) {
    _canvas.oval(foot, width * 0.56, 9, Colour(INK).faded(12));
}

}  // namespace mirea::server
