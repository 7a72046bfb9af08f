#pragma once

#include "kit/controls/Button.h"
#include "kit/controls/Part.h"
#include "kit/display/Tween.h"

namespace mirea {

/// A thumb that floats over scrolling content to show which part of it is in view.
class SimpleScrollBar : public Control {
public:
    explicit SimpleScrollBar(Qt::Orientation direction) : _direction(direction) {}

    Qt::Orientation direction() const { return _direction; }
    void setThumbStyleName(std::string_view name) { _thumb.setStyleName(name); }
    /// The part in view, as fractions of the whole content.
    void setVisibleRange(qreal start, qreal length);

    void appear();
    void fadeOut();

protected:
    std::type_index styleKind() const override { return typeid(SimpleScrollBar); }
    qreal contentWidth() override { return _thumb->preferredWidth(); }
    qreal contentHeight(qreal width) override { return _thumb->heightForWidth(width); }
    void layOut() override;

private:
    Qt::Orientation _direction;
    qreal _start = 0;
    qreal _length = 1;
    Part<Button> _thumb{*this, {}, Button::makePassive};
    Tween _fade{QEasingCurve::InQuad};
};

}  // namespace mirea
