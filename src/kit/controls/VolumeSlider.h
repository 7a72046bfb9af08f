/*
 * Changes only how a Slider is styled: it hands the base its own thumb style and reports its own
 * type as style kind, while all behaviour stays that of the base.
 */
#pragma once

#include "kit/controls/Slider.h"

namespace mirea {

/// The slider for loudness.
class VolumeSlider : public Slider {
public:
    static constexpr std::string_view STYLE_THUMB = "kit-volume-slider-thumb";
    static constexpr std::string_view STYLE_MINIMUM_TRACK = "kit-volume-slider-minimum-track";
    static constexpr std::string_view STYLE_MAXIMUM_TRACK = "kit-volume-slider-maximum-track";

    explicit VolumeSlider(Qt::Orientation direction = Qt::Horizontal) : Slider(direction, STYLE_THUMB) {}

protected:
    std::type_index styleKind() const override { return typeid(VolumeSlider); }
};

}  // namespace mirea
