/*
 * Keeps a dot for each page in `parts()`, at the page's index. The setters only store the count,
 * the selection and the symbols; `commit` then adds or removes dots and gives each its symbol.
 * Taps and code both move the mark through `setSelectedIndex`.
 */
#include "kit/controls/PageIndicator.h"

namespace mirea {

PageIndicator::PageIndicator() {
    setTouchable(true);
    ensureInitialized();
}

void PageIndicator::setPageCount(int count) {
    assign(_pageCount, std::max(0, count));
    // Pulls the selection into the new range: with index 4 selected, a count of 3 gives 2 and
    // raises CHANGE.
    setSelectedIndex(_selectedIndex);
}

void PageIndicator::setSelectedIndex(int index) {
    // The lower limit is applied last: without pages the upper one is -1, and the index still ends
    // at 0.
    index = std::max(0, std::min(index, _pageCount - 1));
    if (index == _selectedIndex) return;
    assign(_selectedIndex, index);
    dispatchEvent(CHANGE);
}

void PageIndicator::setSymbols(const Skin& normal, const Skin& selected) {
    assign(_normalSymbol, normal);
    assign(_selectedSymbol, selected);
}

void PageIndicator::commit() {
    for (auto dots = std::ssize(parts()); dots > _pageCount; --dots) {
        parts().back()->dispose();
    }
    for (int page = 0; page < _pageCount; ++page) {
        Control& dot = page < std::ssize(parts()) ? *parts()[page] : addPart<Image>();
        dot.setBackgroundSkin(page == _selectedIndex ? _selectedSymbol : _normalSymbol);
    }
}

void PageIndicator::touchHandler(const Touch& touch) {
    // Until `commit` has run, the selected page may have no dot to compare with.
    if (touch.phase != Touch::Phase::Ended || !touch.inside || _selectedIndex >= std::ssize(parts())) return;
    const Control& mark = *parts()[_selectedIndex];
    if (touch.position.x() < mark.x()) setSelectedIndex(_selectedIndex - 1);
    if (touch.position.x() > mark.x() + mark.width()) setSelectedIndex(_selectedIndex + 1);
}

}  // namespace mirea
