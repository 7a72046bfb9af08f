/*
 * The index of the chosen radio decides the flag, the visible block and the builder to run; index
 * 0 stands for true.
 */
#include "screens/widgets/ModeSwitch.h"

#include "screens/widgets/TileRadioRow.h"

namespace mirea {

ModeSwitch::ModeSwitch(bool& isFirstMode, Mode first, Mode second)
    : LayoutGroup(VerticalLayout{.gap = 40, .align = Align::Center}),
      _isFirstMode(isFirstMode),
      _modes{std::move(first), std::move(second)} {
    setPercentWidth(100);
    add<TileRadioRow>(_modeChangeToggleGroup, QStringList{_modes[0].label, _modes[1].label});
    _modeChangeToggleGroup.setSelectedIndex(isFirstMode ? 0 : 1);
    _modeChangeToggleGroup.onChange(this, &ModeSwitch::mordToggle_changeHandler);
    // The handler was attached after the selection was set, so this call builds and shows the
    // opening block.
    mordToggle_changeHandler();
}

void ModeSwitch::mordToggle_changeHandler() {
    const int chosen = _modeChangeToggleGroup.selectedIndex();
    _isFirstMode = chosen == 0;
    if (LayoutGroup* other = _blocks[1 - chosen]) other->setShown(false);

    // A reference to the slot, so that the new block is remembered and not built twice.
    LayoutGroup*& block = _blocks[chosen];
    if (!block) {
        block = &add<LayoutGroup>(VerticalLayout{.align = Align::Center});
        block->setPercentWidth(100);
        _modes[chosen].build(*block);
    }
    block->setShown(true);
}

}  // namespace mirea
