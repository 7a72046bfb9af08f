#pragma once

#include <QColor>

#include "kit/display/Fonts.h"
#include "kit/layout/Geometry.h"

namespace mirea {

/// How a text is set. One line of it is exactly `size` high.
struct TextFormat {
    TextFormat withLeading(qreal space) const { return {font, size, color, space, align}; }
    TextFormat aligned(Align newAlign) const { return {font, size, color, leading, newAlign}; }

    /// From one line's top to the next one's. Even without leading, Japanese lines need a little air.
    qreal linePitch() const { return qRound(size * 1.2) + leading; }

    /// `align` as Qt's text items take it.
    int horizontalAlignment() const {
        return align == Align::Center ? Qt::AlignHCenter : align == Align::End ? Qt::AlignRight : Qt::AlignLeft;
    }

    bool operator==(const TextFormat&) const = default;

    FontDescription font{};
    qreal size = 24;
    QColor color = Qt::black;
    /// Extra space between lines.
    qreal leading = 0;
    Align align = Align::Start;
};

}  // namespace mirea
