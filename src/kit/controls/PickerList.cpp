/*
 * Shows the chosen record's label on a button, which opens a list of all records. Each opening
 * makes a new list, centred or in a callout, and `_popUp` is the control to dispose of on closing.
 * A tap on a row closes the list and then sets the index, which raises CHANGE if it is a new one.
 * `commit` brings the button up to date and closes the list of a disabled control.
 */
#include "kit/controls/PickerList.h"

#include "kit/controls/Callout.h"
#include "kit/display/Stage.h"

namespace mirea {

PickerList::PickerList(Records dataProvider)
    : _button(*this, STYLE_BUTTON, [this](Button& button) { button.onTriggered(this, &PickerList::openList); }) {
    setDataProvider(std::move(dataProvider));
}

void PickerList::setDataProvider(Records records) {
    // An open list still shows the old records.
    closeList();
    const bool hadChoice = _selectedIndex >= 0;
    _items = std::move(records);
    _selectedIndex = startIndex();
    invalidate();
    // Raised even if the index is the same as before, since it now stands for a record of the new
    // set.
    if (hadChoice) dispatchEvent(CHANGE);
}

void PickerList::setStartsWithoutChoice(bool without) {
    _startsWithoutChoice = without;
    setSelectedIndex(startIndex());
}

void PickerList::setSelectedIndex(int index) {
    // Every index outside the records means no choice.
    if (index < 0 || index >= std::ssize(_items)) index = -1;
    if (index == _selectedIndex) return;
    assign(_selectedIndex, index);
    dispatchEvent(CHANGE);
}

void PickerList::openList() {
    if (isOpen() || _items.empty()) return;
    std::unique_ptr<List> made = makeList();
    List& list = *made;
    _popUp = _usesCallout ? &showInCallout(std::move(made)) : &showCentered(std::move(made));
    // Done only after the list is in its pop-up, since the target depends on the size it gets
    // there.
    list.scrollToIndex(_selectedIndex);
}

void PickerList::closeList() {
    if (isOpen()) _popUp->dispose();
}

void PickerList::commit() {
    _button->setLabel(selectedItem() ? selectedItem()->text(_labelField) : _prompt);
    if (!isEnabled()) closeList();
}

std::unique_ptr<List> PickerList::makeList() {
    auto list = make<List>(_listStyleName, _items);
    // The list takes its look first, so that the look cannot replace the factory set next.
    // `_listSetUp` comes last and may override both.
    list->ensureInitialized();
    list->setItemRendererFactory([this] { return makeRow(); });
    list->setSelectedIndex(_selectedIndex);
    if (_listSetUp) _listSetUp(*list);
    return list;
}

std::unique_ptr<Control> PickerList::makeRow() {
    auto row = make<ListItemRenderer>();
    row->setLabelField(_labelField);
    // The list's own CHANGE would stay silent for the row that is chosen already, which closes it too.
    row->onTriggered(this, [this, tapped = row.get()] {
        // Read before the list closes, which disposes of the row along with it.
        const int index = tapped->index();
        closeList();
        setSelectedIndex(index);
    });
    return row;
}

Control& PickerList::showCentered(std::unique_ptr<List> list) {
    List& shown = Stage::current().popUps().addPopUp(std::move(list), this);
    shown.setAnchors({.right = _popUpMargin, .left = _popUpMargin, .verticalCenter = 0});
    shown.setMaxSize(UNBOUNDED, Stage::HEIGHT - 2 * _popUpMargin);
    shown.owner()->onTriggered(this, &PickerList::closeList);
    return shown;
}

Control& PickerList::showInCallout(std::unique_ptr<List> list) {
    Callout& callout = Callout::show(*this);
    // The box may get less room than the list would like.
    callout.box().addChild(std::move(list)).setPercentHeight(100);
    return callout;
}

}  // namespace mirea
