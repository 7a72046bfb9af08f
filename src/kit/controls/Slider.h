#pragma once

#include "kit/controls/Button.h"
#include "kit/controls/Part.h"
#include "kit/controls/RangeBar.h"

namespace mirea {

/// A thumb that follows the touch along a bar. The minimum track shows before the thumb and the maximum track after.
class Slider : public RangeBar {
public:
    static constexpr std::string_view STYLE_THUMB = "kit-slider-thumb";

    explicit Slider(Qt::Orientation direction = Qt::Horizontal) : Slider(direction, STYLE_THUMB) {}

    void setTrackStyleNames(std::string_view minimum, std::string_view maximum);
    void setShowsThumb(bool shows) { assign(_showsThumb, shows); }

    /// The touch areas of the thumb and the tracks may reach beyond the slider.
    bool contains(const QPointF& point) const override;

protected:
    Slider(Qt::Orientation direction, std::string_view thumbStyleName);

    std::type_index styleKind() const override { return typeid(Slider); }
    void commit() override { _thumb->setShown(_showsThumb); }
    qreal contentWidth() override { return naturalSize().width(); }
    qreal contentHeight(qreal /*width*/) override { return naturalSize().height(); }
    void layOut() override;
    void touchHandler(const Touch& touch) override;

private:
    QSizeF naturalSize();
    qreal thumbLength() { return _showsThumb ? lengthOf(_thumb->preferredSize()) : 0; }
    qreal thumbCenter();
    /// Shows what lies in `shown` of a track that stands at one end of the slider.
    void placeTrack(Button& track, Align end, const QRectF& shown);
    Control& addClip();

    Part<Button> _minimumTrack;
    Part<Button> _maximumTrack;
    Part<Button> _thumb;
    bool _showsThumb = true;
    /// How far from its centre the thumb is being held.
    qreal _grip = 0;
};

}  // namespace mirea
