#pragma once

#include "kit/controls/ToggleButton.h"

namespace mirea {

/// The media button that is selected while a picture fills the screen.
class FullScreenToggleButton : public ToggleButton {
protected:
    std::type_index styleKind() const override { return typeid(FullScreenToggleButton); }
};

}  // namespace mirea
