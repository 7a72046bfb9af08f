#pragma once

#include "kit/controls/ToggleButton.h"

namespace mirea {

/// The media button that is selected while the sound is off.
class MuteToggleButton : public ToggleButton {
protected:
    std::type_index styleKind() const override { return typeid(MuteToggleButton); }
};

}  // namespace mirea
