#pragma once

#include <QRectF>

#include <optional>

namespace mirea {

class Control;

/// Where something stands along one axis: Start is the left or the top.
enum class Align { Start, Center, End, Stretch };

/// The offset at which something of length `length` stands in `space`.
constexpr qreal alignedOffset(Align align, qreal length, qreal space) {
    return align == Align::Center ? (space - length) / 2 : align == Align::End ? space - length : 0;
}

/// Empty space inside the edges of a control or a layout.
struct Padding {
    static constexpr Padding all(qreal space) { return {space, space, space, space}; }
    static constexpr Padding symmetric(qreal vertical, qreal horizontal) {
        return {vertical, horizontal, vertical, horizontal};
    }

    qreal horizontal() const { return left + right; }
    qreal vertical() const { return top + bottom; }
    /// What the padding leaves of `rect`.
    QRectF inside(const QRectF& rect) const {
        return {rect.x() + left, rect.y() + top, std::max(0.0, rect.width() - horizontal()),
                std::max(0.0, rect.height() - vertical())};
    }

    bool operator==(const Padding&) const = default;

    qreal top = 0;
    qreal right = 0;
    qreal bottom = 0;
    qreal left = 0;
};

/// The distance of one edge of a control from the same edge of its group or, with `from`, from the facing edge of a
/// sibling that was added before it. A control takes the place of a hidden sibling that it is anchored to.
struct Anchor {
    Anchor(qreal distance, const Control* from = nullptr) : distance(distance), from(from) {}

    qreal distance;
    const Control* from;
};

/// Where an AnchorLayout puts a control. Two opposite anchors stretch it; without any it stands at the top left.
struct Anchors {
    static Anchors fill(qreal margin = 0) { return {.top = margin, .right = margin, .bottom = margin, .left = margin}; }
    static Anchors centered() { return {.horizontalCenter = 0, .verticalCenter = 0}; }

    std::optional<Anchor> top{};
    std::optional<Anchor> right{};
    std::optional<Anchor> bottom{};
    std::optional<Anchor> left{};
    /// Offsets from the group's centre.
    std::optional<qreal> horizontalCenter{};
    std::optional<qreal> verticalCenter{};
};

/// What a control asks of the layout that places it.
struct LayoutData {
    /// Of the room inside the layout's padding; along a row or a column, of what the other items leave.
    std::optional<qreal> percentWidth{};
    std::optional<qreal> percentHeight{};
    Anchors anchors{};
};

}  // namespace mirea
