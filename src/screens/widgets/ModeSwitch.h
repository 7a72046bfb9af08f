#pragma once

#include <array>
#include <functional>

#include "kit/controls/LayoutGroup.h"
#include "kit/controls/ToggleGroup.h"

namespace mirea {

/// A form's two modes: a row of two radios over the block of the chosen one. A block is built when its mode is first
/// chosen, and keeps what was entered while the other one is shown.
class ModeSwitch : public LayoutGroup {
public:
    struct Mode {
        QString label;
        /// Fills the block, a column as wide as the screen whose items are centred.
        std::function<void(LayoutGroup& block)> build;
    };

    /// Opens in the mode that `isFirstMode` names, and keeps that flag, which must outlive it, up to date.
    ModeSwitch(bool& isFirstMode, Mode first, Mode second);

private:
    void mordToggle_changeHandler();

    bool& _isFirstMode;
    std::array<Mode, 2> _modes;
    std::array<LayoutGroup*, 2> _blocks{};
    ToggleGroup _modeChangeToggleGroup;
};

}  // namespace mirea
