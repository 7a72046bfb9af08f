/*
 * Pads both ends of a list so that scrolling to n * pitch puts row n in the middle. Scrolling and
 * selection drive each other: a finished scroll selects the nearest row, and a changed selection
 * scrolls to its row.
 */
#include "kit/controls/SpinnerList.h"

namespace mirea {
namespace {

constexpr int ROWS_IN_VIEW = 5;
constexpr Milliseconds TURN_DURATION = 200ms;

}  // namespace

SpinnerList::SpinnerList(Records dataProvider) : List(std::move(dataProvider)), _overlay(addPart<Image>()) {
    setHasVariableRowHeight(false);
    onChange(this, &SpinnerList::turnToSelection);
    addEventListener(SCROLL_COMPLETE, this, &SpinnerList::selectRowInMiddle);
}

void SpinnerList::commit() {
    if (selectedIndex() < 0) setSelectedIndex(0);
}

qreal SpinnerList::contentHeight(qreal width) {
    return ROWS_IN_VIEW * pitch(width);
}

QSizeF SpinnerList::layOutContent(QSizeF viewport) {
    // Room above the first row and below the last one lets them reach the middle.
    const qreal margin = std::max(0.0, viewport.height() - pitch(viewport.width())) / 2;
    const auto* column = std::get_if<VerticalLayout>(&layout());
    if (!column || column->padding.top != margin) {
        setLayout(VerticalLayout{.align = Align::Stretch, .padding = Padding::symmetric(margin, 0)});
        moveTo({0, std::max(0, selectedIndex()) * _pitch});
    }
    _overlay.place({contentRect().x(), contentRect().y() + margin, viewport.width(), _pitch});
    return List::layOutContent(viewport);
}

qreal SpinnerList::pitch(qreal width) {
    if (_pitch == 0 && !items().empty()) _pitch = rowHeight(0, width);
    return _pitch;
}

void SpinnerList::selectRowInMiddle() {
    if (_pitch == 0 || items().empty()) return;
    // With a pitch of 40, a scroll that ends at 95 gives 2.375 and so row 2, which is then turned
    // to 80. The clamp keeps a scroll past either end on the first or last row.
    setSelectedIndex(std::clamp(qRound(scrollPosition().y() / _pitch), 0, static_cast<int>(items().size()) - 1));
    turnToSelection();
}

void SpinnerList::turnToSelection() {
    const qreal y = selectedIndex() * _pitch;
    // The tolerance of 1 ends the round in which a finished turn selects its row and asks for a
    // turn again.
    if (y >= 0 && std::abs(y - scrollPosition().y()) >= 1) scrollToPosition({0, y}, TURN_DURATION);
}

}  // namespace mirea
