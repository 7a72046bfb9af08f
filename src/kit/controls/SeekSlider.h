/*
 * A slider that differs from its base only in its style kind and style names; dragging, layout and
 * value are inherited.
 */
#pragma once

#include "kit/controls/Slider.h"

namespace mirea {

/// The slider for the position in a recording.
class SeekSlider : public Slider {
public:
    static constexpr std::string_view STYLE_THUMB = "kit-seek-slider-thumb";
    // Unlike the thumb's style, the two track styles are not applied by the constructor.
    static constexpr std::string_view STYLE_MINIMUM_TRACK = "kit-seek-slider-minimum-track";
    static constexpr std::string_view STYLE_MAXIMUM_TRACK = "kit-seek-slider-maximum-track";

    explicit SeekSlider(Qt::Orientation direction = Qt::Horizontal) : Slider(direction, STYLE_THUMB) {}

protected:
    std::type_index styleKind() const override { return typeid(SeekSlider); }
};

}  // namespace mirea
