/*
 * Places a box beside its origin, with an arrow between the two. layOut() maps the origin into the
 * callout's own coordinates, lets bestSide() choose where the box goes, and fits first the box and
 * then the arrow with nearest(). Taps that reach the callout itself dispose it.
 */
#include "kit/controls/Callout.h"

#include <array>

#include "kit/display/Stage.h"

namespace mirea {
namespace {

/// A rectangle of that size, as near to being centred on `target` as `room` allows.
QRectF nearest(QSizeF size, QPointF target, const QRectF& room) {
    // With a centre of 30, a length of 100 and a range from 10 to 300, centring gives -20, which
    // is raised to 10. A length greater than the range also starts at `from`.
    const auto start = [](qreal centre, qreal length, qreal from, qreal to) {
        return std::round(std::max(from, std::min(centre - length / 2, to - length)));
    };
    return {{start(target.x(), size.width(), room.left(), room.right()),
             start(target.y(), size.height(), room.top(), room.bottom())},
            size};
}

/// Where an arrow of that size can stand on the outside of one edge of `box`.
QRectF strip(const QRectF& box, Qt::Edge edge, QSizeF arrow) {
    // The strip is as long as the edge and as deep as the arrow, so the arrow slides along the
    // edge but stays against it.
    if (edge == Qt::TopEdge || edge == Qt::BottomEdge) {
        return {box.x(), edge == Qt::TopEdge ? box.top() - arrow.height() : box.bottom(), box.width(), arrow.height()};
    }
    return {edge == Qt::LeftEdge ? box.left() - arrow.width() : box.right(), box.y(), arrow.width(), box.height()};
}

}  // namespace

Callout::Callout(Control& origin)
    : _origin(&origin), _box(addPart<LayoutGroup>(VerticalLayout{.align = Align::Stretch})), _arrow(addPart<Image>()) {
    // Otherwise a tap on the box would fall through to the callout and close it.
    _box.setTouchable(true);
    onTriggered(this, &Callout::dispose);
}

Callout& Callout::show(Control& origin) {
    auto& callout = Stage::current().popUps().addPopUp(std::make_unique<Callout>(origin), &origin);
    callout.setAnchors(Anchors::fill());
    return callout;
}

void Callout::setArrows(const Arrows& arrows) {
    _arrows = arrows;
    invalidateLayout();
}

void Callout::layOut() {
    // The QPointer turns null once the origin is deleted.
    if (!_origin) return;
    const QRectF origin = _origin->mapRectToItem(this, {{}, _origin->size()});
    const Side side = bestSide(origin, _box.preferredSize());
    // A narrowed box may need more height, so the height is asked for the final width and then cut
    // to the room.
    const qreal width = std::min(_box.preferredWidth(), side.room.width());
    const QRectF box =
        nearest({width, std::min(_box.heightForWidth(width), side.room.height())}, origin.center(), side.room);
    _box.place(box);
    _arrow.setBackgroundSkin(*side.arrow);
    _arrow.place(nearest(side.arrow->size, origin.center(), strip(box, side.edge, side.arrow->size)));
}

Callout::Side Callout::bestSide(const QRectF& origin, QSizeF wanted) const {
    const QRectF all = Padding::all(stagePadding).inside(boundingRect());
    const auto& [top, right, bottom, left] = _arrows;
    // Each arrow is named after the edge of the box it stands on, so `top` belongs to the room
    // below the origin. Its size is taken off that room.
    const std::array<Side, 4> sides{{
        {{QPointF(all.left(), origin.bottom() + top.size.height()), all.bottomRight()}, Qt::TopEdge, &top},
        {{all.topLeft(), QPointF(all.right(), origin.top() - bottom.size.height())}, Qt::BottomEdge, &bottom},
        {{QPointF(origin.right() + left.size.width(), all.top()), all.bottomRight()}, Qt::LeftEdge, &left},
        {{all.topLeft(), QPointF(origin.left() - right.size.width(), all.bottom())}, Qt::RightEdge, &right},
    }};
    // The first of the sides that show the most of the box.
    return std::ranges::max(sides, {}, [wanted](const Side& side) {
        // A wanted 200 by 100 scores 12000 in a room of 300 by 60, but 15000 in one of 150 by 400.
        // Negative room counts as 0.
        const QSizeF shown = wanted.boundedTo(side.room.size()).expandedTo({0, 0});
        return shown.width() * shown.height();
    });
}

}  // namespace mirea
