/*
 * Lays three slots over the same full area and fits a title into the room that the side slots
 * leave. The settings reach the slots and the title's renderer in commit, while measuring and
 * layout share titleMargins, so both reckon with the same room. The status bar's height goes into
 * the slots as padding and into the title as its top margin.
 */
#include "kit/controls/Header.h"

#include <QScreen>

#include "kit/display/Stage.h"

namespace mirea {
namespace {

/// A title never grows so high that it pushes what follows it off the stage.
constexpr int MAX_TITLE_LINES = 6;

}  // namespace

Header::Header(QString title)
    : _centerItems(addPart<LayoutGroup>()),
      _leftItems(addPart<LayoutGroup>()),
      _rightItems(addPart<LayoutGroup>()),
      _title(std::move(title)) {}

void Header::commit() {
    const Padding padding{.top = statusBarHeight()};
    _leftItems.setLayout(HorizontalLayout{_gap, Align::Start, _verticalAlign, padding});
    _centerItems.setLayout(HorizontalLayout{_gap, Align::Center, _verticalAlign, padding});
    _rightItems.setLayout(HorizontalLayout{_gap, Align::End, _verticalAlign, padding});

    // An empty title creates no renderer, but once there is one it is still updated, so that
    // clearing the title clears the text shown.
    if (!_titleRenderer && _title.isEmpty()) return;
    if (!_titleRenderer) _titleRenderer = &addPart<TextRenderer>();
    _titleRenderer->setFormat(_titleFormat.aligned(_titleAlign));
    _titleRenderer->setWordWrap(_titleWraps);
    _titleRenderer->setMaxLines(MAX_TITLE_LINES);
    _titleRenderer->setText(_title);
}

qreal Header::contentWidth() {
    const qreal title = _titleRenderer ? _titleRenderer->preferredWidth() : 0;
    return std::max(title, _centerItems.preferredWidth()) + titleMargins().horizontal();
}

qreal Header::contentHeight(qreal width) {
    const Padding margins = titleMargins();
    // The top margin is added by hand here, while the slots have it in their own padding.
    const qreal title = _titleRenderer ? _titleRenderer->heightForWidth(width - margins.horizontal()) + margins.top : 0;
    return std::max({title, _leftItems.heightForWidth(width), _centerItems.heightForWidth(width),
                     _rightItems.heightForWidth(width)});
}

void Header::layOut() {
    for (LayoutGroup* slot : {&_leftItems, &_centerItems, &_rightItems}) {
        slot->place(contentRect());
    }
    Control* title = _titleRenderer;
    if (!title) return;
    Padding margins = titleMargins();
    // A centred title stands in the middle of the whole bar, as long as the slots leave it room there.
    const qreal wider = std::max(margins.left, margins.right);
    // In a bar 400 wide with margins of 110 and 50, a title of 150 needs 150 + 220 = 370, so both
    // margins become 110. A title of 200 would need 420 and keeps the uneven margins.
    if (_titleAlign == Align::Center && title->preferredWidth() + 2 * wider <= contentRect().width()) {
        margins.left = margins.right = wider;
    }
    placeItems(VerticalLayout{.align = Align::Stretch, .verticalAlign = _verticalAlign, .padding = margins},
               {&title, 1}, contentRect());
}

Padding Header::titleMargins() {
    const auto roomOf = [this](LayoutGroup& slot) {
        // An empty slot takes no gap either, so the title may reach the bar's edge.
        return slot.items().empty() ? 0 : slot.preferredWidth() + _titleGap;
    };
    return {.top = statusBarHeight(), .right = roomOf(_rightItems), .left = roomOf(_leftItems)};
}

qreal Header::statusBarHeight() const {
    const Stage& stage = Stage::current();
    if (!_clearsStatusBar || stage.window()->visibility() != QWindow::FullScreen) return 0;
    const QScreen& screen = *stage.window()->screen();
    // Only the part that reaches below the stage's top counts, turned into stage units: a bar of
    // 48 over a stage at y 20 with scale 2 gives 14.
    return std::max(0.0, screen.availableGeometry().top() - screen.geometry().top() - stage.y()) / stage.scale();
}

}  // namespace mirea
