/*
 * Builds one tab per label and lets a single index decide which is selected: a triggered tab sets
 * the index, and commit derives the selected state of the tabs from it.
 */
#include "kit/controls/TabBar.h"

namespace mirea {
namespace {

/// Only the bar selects and deselects its tabs.
class Tab : public ToggleButton {
    using ToggleButton::ToggleButton;
    // A tab must not flip itself, or triggering the selected one would leave none selected.
    void toggle() override {}
};

}  // namespace

TabBar::TabBar(const QStringList& labels) : LayoutGroup(HorizontalLayout{.verticalAlign = Align::Stretch}) {
    for (int index = 0; index < labels.size(); ++index) {
        _tabs.push_back(&add<Tab>(STYLE_TAB, labels[index]));
        _tabs.back()->onTriggered(this, [this, index] { setSelectedIndex(index); });
    }
}

void TabBar::setSelectedIndex(int index) {
    // Triggering the selected tab again ends here, without a CHANGE.
    if (index == _selectedIndex || index < 0 || index >= std::ssize(_tabs)) return;
    assign(_selectedIndex, index);
    dispatchEvent(CHANGE);
}

void TabBar::distributeTabSizes() {
    for (ToggleButton* tab : _tabs) {
        tab->setPercentWidth(100);
    }
}

void TabBar::commit() {
    for (int index = 0; index < std::ssize(_tabs); ++index) {
        _tabs[index]->setSelected(index == _selectedIndex);
    }
}

qreal TabBar::contentWidth() {
    // An equal share must hold the widest tab.
    return naturalWidth(TiledRowsLayout{}, items());
}

}  // namespace mirea
