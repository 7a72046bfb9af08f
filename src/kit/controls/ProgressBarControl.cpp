#include "kit/controls/ProgressBarControl.h"

#include <cmath>

namespace mirea {

void ProgressBarControl::setSkins(const PerState<Skin>& backgrounds, const PerState<Skin>& fills) {
    assign(_backgrounds, backgrounds);
    assign(_fills, fills);
}

void ProgressBarControl::commit() {
    const ControlState state = isEnabled() ? ControlState::Up : ControlState::Disabled;
    setBackgroundSkin(_backgrounds.pick(state));
    _fill.setBackgroundSkin(_fills.pick(state));
}

void ProgressBarControl::layOut() {
    // The fill is never shorter than its skin, whose ends would be crushed.
    _fill.place(span(0, std::round(std::lerp(lengthOf(_fill.preferredSize()), length(), ratio()))));
}

}  // namespace mirea
