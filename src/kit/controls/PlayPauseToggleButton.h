#pragma once

#include "kit/controls/ToggleButton.h"

namespace mirea {

/// The media button that is selected while something plays.
class PlayPauseToggleButton : public ToggleButton {
public:
    static constexpr std::string_view STYLE_OVERLAY = "kit-overlay-play-pause-toggle-button";

protected:
    std::type_index styleKind() const override { return typeid(PlayPauseToggleButton); }
};

}  // namespace mirea
