/*
 * Turns a tap into a selection, which a second tap undoes only if there is a group and it requires
 * none.
 */
#include "kit/controls/Radio.h"

namespace mirea {

Radio::Radio(QString label, ToggleGroup& group) : ToggleButton(std::move(label)) {
    group.addItem(*this);
}

void Radio::toggle() {
    const bool mayClear = _group && !_group->isSelectionRequired();
    setSelected(!(isSelected() && mayClear));
}

}  // namespace mirea
