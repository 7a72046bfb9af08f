#pragma once

#include "Random.h"
#include "pictures/Canvas.h"
#include "sample/Unit.h"

namespace mirea::server {

/// Draws the shell and the furniture of a room in the colours of one unit. Furniture is placed by the middle of its
/// foot.
class Interior {
public:
    struct Decor {
        Colour wall, floor, wood, fabric, accent;
    };

    /// Where the back wall meets the floor.
    static constexpr double FLOOR_LINE = 450;

    Interior(Canvas& canvas, const Unit& unit);

    const Decor& decor() const { return _decor; }

    /// A papered wall over floorboards. Half of all units are laid out the other way round.
    void room();
    void tiledRoom();
    void floor(const Colour& colour, int boards);
    void window(const QRectF& glass);
    void curtains(const QRectF& glass);
    void painting(const QRectF& rect);
    void mirror(const QRectF& glass);
    void cabinet(const QRectF& rect, int doors, const Colour& colour);
    /// A board with jars on it, from its left end.
    void shelf(QPointF left, double width);
    void towel(QPointF rail);
    void tap(QPointF foot);
    void pendant(double x, double drop);
    void plant(QPointF foot, double scale);
    void rug(QPointF centre, double width);
    void table(QPointF foot, double width, double height);
    void stool(QPointF foot);
    void sofa(QPointF foot);
    void bed(QPointF foot);
    void shadow(QPointF foot, double width);

private:
    Canvas& _canvas;
    int _seed;
    Random _random;
    Decor _decor;
};

}  // namespace mirea::server
