/*
 * Works out a schematic flat from the number of rooms, the kitchen's name and the floor area, and
 * draws it centred on x 400. Drawing first fixes how many rooms go north and how wide the flat is;
 * draw() then fills the core, the north rooms and the south side. livingSpace() collects each room
 * that gets a window, and draw() adds those windows at the end, over the finished walls.
 */
#include "pictures/drawFloorPlan.h"

namespace mirea::server {
namespace {

constexpr double TOP = 92;
constexpr double HALL_TOP = 208;
constexpr double SOUTH_TOP = 262;
constexpr double BOTTOM = 496;
constexpr double NORTH_ROOM_WIDTH = 160;
constexpr double SQUARE_METRES_PER_MAT = 1.62;
constexpr QRgb BOARDS = 0xF8E6C8;
constexpr QRgb FITTING = 0x93A3AD;

/// Rooms along the balcony to the south; the hall, the wet rooms and any further rooms to the north.
class Drawing {
public:
    Drawing(Canvas& canvas, const Unit& unit)
        : _canvas(canvas),
          _unit(unit),
          _northRooms(std::min(unit.plan.rooms / 2, 2)),
          _width(380 + _northRooms * NORTH_ROOM_WIDTH),
          _left(400 - _width / 2) {}

    void draw() {
        const QRectF balcony(_left, BOTTOM, _width, 62);
        space(balcony, 0xE8EEE0, "バルコニー", 2);
        const QRectF core(_left + (_northRooms > 0 ? NORTH_ROOM_WIDTH : 0), TOP, 380, SOUTH_TOP - TOP);
        drawCore(core);
        if (_northRooms > 0) room({_left, TOP, NORTH_ROOM_WIDTH, core.height()}, false);
        if (_northRooms > 1) room({core.right(), TOP, NORTH_ROOM_WIDTH, core.height()}, false);
        const QRectF kitchen = drawSouth();
        _canvas.frame({_left, TOP, _width, BOTTOM - TOP}, INK, 9);

        // Must follow the outer frame, which would otherwise paint over the windows and the front
        // door. The exact comparison works because north rooms are built from TOP itself; all
        // others get their window at BOTTOM.
        for (const QRectF& lit : _windowed)
            window(lit.center().x(), lit.top() == TOP ? TOP : BOTTOM);
        door({core.x() + 45, TOP}, false);
        door({kitchen.right() - 28, SOUTH_TOP}, false);
        if (_northRooms > 0) door({core.left(), 235}, true);
        if (_northRooms > 1) door({core.right(), 235}, true);
    }

private:
    void space(const QRectF& rect, const Colour& colour, const std::string& name, double wall = 4) {
        _canvas.box(rect, colour);
        _canvas.frame(rect, INK, wall);
        _canvas.text(rect, name, 21, INK);
    }

    void livingSpace(const QRectF& rect, const std::string& name) {
        const double share = rect.width() * rect.height() / (_width * (BOTTOM - TOP));
        // The room's share of the drawn flat, without the balcony, is applied to the real area and
        // rounded to half mats. With 60 square metres and three rooms, a north room has 160 * 170
        // / (540 * 404) = 0.125 of it, about 7.5 square metres or 4.62 mats, shown as 4.5.
        const double mats = std::round(_unit.squareMetres * share / SQUARE_METRES_PER_MAT * 2) / 2;
        _canvas.frame(rect, INK, 4);
        _canvas.text(rect.translated(0, -10), name, 30, INK);
        _canvas.text(rect.translated(0, 24), "約" + QString::number(mats).toStdString() + "帖", 21, INK);
        _windowed.push_back(rect);
    }

    void room(const QRectF& rect, bool tatami) {
        const Colour colour = tatami ? 0xDFE8B9 : BOARDS;
        _canvas.box(rect, colour);
        _canvas.grid(rect, tatami ? 2 : 9, tatami ? 3 : 1, colour.darker(tatami ? 115 : 106), 1.5);
        livingSpace(rect, tatami ? "和室" : "洋室");
    }

    void drawCore(const QRectF& core) {
        _canvas.box(core, BOARDS);
        _canvas.text({core.x(), HALL_TOP, core.width(), SOUTH_TOP - HALL_TOP}, "廊下", 21, INK);
        _canvas.at(core.topLeft(), 1, [&] {
            constexpr double depth = HALL_TOP - TOP;
            // Coordinates here count from the core's corner. The widths 90, 76, 94 and 120 must
            // add up to the core's 380. Empty names leave the middle free for fittings; the labels
            // follow below them.
            space({0, 0, 90, depth}, 0xE6E3DE, "玄関", 1);
            space({90, 0, 76, depth}, 0xE3F1F6, "");
            space({166, 0, 94, depth}, 0xE3F1F6, "");
            space({260, 0, 120, depth}, 0xCDE7F2, "");
            fitting({113, 16, 30, 46}, 15);
            fitting({110, 10, 36, 14}, 3);
            fitting({180, 10, 66, 38}, 4);
            fitting({194, 17, 38, 24}, 12);
            fitting({272, 12, 96, 48}, 18);
            _canvas.text({90, 66, 76, 36}, "トイレ", 19, INK);
            _canvas.text({166, 66, 94, 36}, "洗面", 19, INK);
            _canvas.text({260, 66, 120, 36}, "浴室", 19, INK);
            for (const double x : {128.0, 213.0})
                door({x, depth}, false);
            door({260, 86}, true);
        });
    }

    /// Gives the place of the kitchen.
    QRectF drawSouth() {
        const int rooms = _unit.plan.rooms - _northRooms;
        // The kitchen's width grows with the length of its name: three letters count as 1.65
        // rooms, one letter as 0.75. Beside a north room it is at least 224 wide, so that its
        // door, centred 28 from its right end, opens into the hall and not into that room. The
        // other rooms share what is left.
        const double kitchenShare = 0.3 + 0.45 * static_cast<double>(_unit.plan.kitchen.size());
        const double roomWidth = _width / (rooms + kitchenShare);
        // Wide enough to reach the hall, whatever lies to the north.
        const double kitchenWidth = std::max(roomWidth * kitchenShare, _northRooms > 0 ? NORTH_ROOM_WIDTH + 64 : 0);
        const QRectF kitchen(_left, SOUTH_TOP, kitchenWidth, BOTTOM - SOUTH_TOP);
        _canvas.box(kitchen, 0xFBD9B5);
        fitting({_left + 8, SOUTH_TOP + 8, 102, 42}, 2);
        fitting({_left + 16, SOUTH_TOP + 16, 38, 26}, 7);
        for (const double x : {72.0, 95.0})
            _canvas.disc({_left + x, SOUTH_TOP + 29}, 9, FITTING);
        livingSpace(kitchen, std::string(_unit.plan.kitchen));

        const double width = (_width - kitchenWidth) / rooms;
        for (int index = 0; index < rooms; ++index) {
            const QRectF rect(kitchen.right() + index * width, SOUTH_TOP, width, kitchen.height());
            room(rect, index == rooms - 1 && _unit.roomPictures > 5);
            // On the left wall of each room, so the first opens from the kitchen and each further
            // one from its neighbour.
            door({rect.x(), SOUTH_TOP + 180}, true);
        }
        return kitchen;
    }

    void fitting(const QRectF& rect, double radius) {
        _canvas.box(rect, WHITE, radius);
        _canvas.frame(rect, FITTING, 2, radius);
    }

    void window(double x, double y) {
        const QRectF glass(x - 46, y - 5, 92, 10);
        _canvas.box(glass, 0xBFE3F2);
        _canvas.grid(glass, 2, 1, INK, 2);
        _canvas.frame(glass, INK, 1.5);
    }

    // The white leaf hides the wall line beneath it, so a door has to be drawn after the walls it
    // sits in.
    void door(QPointF centre, bool upright) {
        QRectF leaf({0, 0}, upright ? QSizeF(10, 38) : QSizeF(42, 10));
        leaf.moveCenter(centre);
        _canvas.box(leaf, WHITE);
        _canvas.frame(leaf, 0xB08556, 2);
    }

    Canvas& _canvas;
    const Unit& _unit;
    // _width is computed from _northRooms and _left from _width, so these three must stay declared
    // in this order.
    int _northRooms;
    double _width;
    double _left;
    std::vector<QRectF> _windowed;
};

}  // namespace

void drawFloorPlan(Canvas& canvas, const Unit& unit) {
    canvas.box({0, 0, 800, 600}, 0xFFFEFA);
    const std::string area = QString::number(unit.squareMetres, 'f', 2).toStdString();
    canvas.tag({400, 44}, std::string(unit.plan.text) + "　" + area + "㎡", 26, WHITE, BRAND_RED);
    Drawing(canvas, unit).draw();
}

}  // namespace mirea::server
