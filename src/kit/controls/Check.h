#pragma once

#include "kit/controls/ToggleButton.h"

namespace mirea {

/// A check box: a toggle button whose icon shows whether it is ticked.
class Check : public ToggleButton {
public:
    using ToggleButton::ToggleButton;

protected:
    std::type_index styleKind() const override { return typeid(Check); }
};

}  // namespace mirea
