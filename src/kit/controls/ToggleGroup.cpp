/*
 * Keeps the chosen index and the radios' own flags in step: a radio's change reaches
 * itemChanged(), which hands any disagreement with the index to setSelectedIndex(), and that sets
 * the flags.
 */
#include "kit/controls/ToggleGroup.h"

#include "kit/controls/Radio.h"

namespace mirea {

void ToggleGroup::addItem(Radio& radio) {
    const int index = static_cast<int>(_items.size());
    _items << &radio;
    radio._group = this;
    radio.onChange(this, [this, index] { itemChanged(index); });
    if (radio.isSelected() || (isSelectionRequired() && _selectedIndex == NONE)) setSelectedIndex(index);
}

void ToggleGroup::setSelectedIndex(int index) {
    if (!_items.value(index)) index = isSelectionRequired() ? _selectedIndex : NONE;
    // Stored before the radios change, so the itemChanged() calls they set off find index and flag
    // agreeing and go no further.
    const int previous = std::exchange(_selectedIndex, index);
    // Selects the radio again when a required choice was tapped off: index 2 became NONE, then 2
    // again.
    if (Radio* radio = _items.value(previous)) radio->setSelected(previous == index);
    if (Radio* radio = selectedItem()) radio->setSelected(true);
    if (previous != index) dispatchEvent(CHANGE);
}

Radio* ToggleGroup::selectedItem() const {
    return _items.value(_selectedIndex);
}

QString ToggleGroup::selectedLabel() const {
    const Radio* radio = selectedItem();
    return radio ? radio->label() : QString();
}

void ToggleGroup::setSelectedLabel(const QString& label) {
    const auto found =
        std::ranges::find_if(_items, [&](const Radio* radio) { return radio && radio->label() == label; });
    setSelectedIndex(static_cast<int>(found - _items.begin()));
}

void ToggleGroup::itemChanged(int index) {
    const bool isSelected = _items[index]->isSelected();
    if (isSelected != (index == _selectedIndex)) setSelectedIndex(isSelected ? index : NONE);
}

}  // namespace mirea
