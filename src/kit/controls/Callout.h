#pragma once

#include <QPointer>

#include "kit/controls/Image.h"
#include "kit/controls/LayoutGroup.h"

namespace mirea {

/// A pop-up box with an arrow that points at the control it belongs to. The callout itself covers the stage, and a
/// tap on it beside the box closes it.
class Callout : public Control {
public:
    /// The arrow for each edge of the box.
    struct Arrows {
        Skin top{};
        Skin right{};
        Skin bottom{};
        Skin left{};
    };

    /// The least room between a callout's box and the edges of the stage.
    static inline qreal stagePadding = 0;

    explicit Callout(Control& origin);

    /// Opens an empty callout, which also closes when `origin` is disposed. The content goes into its `box()`.
    static Callout& show(Control& origin);

    LayoutGroup& box() const { return _box; }
    void setArrows(const Arrows& arrows);

protected:
    std::type_index styleKind() const override { return typeid(Callout); }
    void layOut() override;

private:
    /// The room for the box on one side of the origin, and the edge of the box that then faces the origin.
    struct Side {
        QRectF room;
        Qt::Edge edge;
        const Skin* arrow;
    };

    Side bestSide(const QRectF& origin, QSizeF wanted) const;

    QPointer<Control> _origin;
    Arrows _arrows;
    LayoutGroup& _box;
    Image& _arrow;
};

}  // namespace mirea
