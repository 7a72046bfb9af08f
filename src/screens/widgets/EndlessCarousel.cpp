/*
 * Turns a ring of pages through a three-page window. The handler of a finished scroll is the hub:
 * it restarts the timer, enables the list again, adds the turn to the running count and rebuilds
 * the window around the new page. Swipes and timed turns both end there, so the timer's period
 * counts from the last finished scroll.
 */
#include "screens/widgets/EndlessCarousel.h"

namespace mirea {
namespace {

constexpr Milliseconds TURN_PERIOD = 5000ms;
constexpr int MAX_TICKS = 999;
constexpr int MIDDLE_PAGE = 1;
/// More would not fit across the stage.
constexpr int MAX_DOTS = 30;

// Remainder in C++ keeps the sign of the dividend, hence the second step: with 4 pages, -1 gives
// -1, then 3, the last page. The ring must not be empty.
int wrapped(int index, const Records& ring) {
    const int count = static_cast<int>(ring.size());
    return (index % count + count) % count;
}

}  // namespace

EndlessCarousel::EndlessCarousel(std::string_view listStyleName, TapHandler onTap)
    : LayoutGroup(VerticalLayout{.align = Align::Stretch}),
      _bannerList(add<List>(listStyleName)),
      _pageIndicator(add<PageIndicator>()),
      _onTap(std::move(onTap)),
      _scrollTimer(TURN_PERIOD, MAX_TICKS, [this] { changeBanner(); }) {
    _bannerList.setPercentHeight(100);
    _bannerList.onChange(this, &EndlessCarousel::onBannerClickHandler);
    _pageIndicator.setGap(4);
    _pageIndicator.setPadding(6);
    _pageIndicator.setTouchable(false);
    _pageIndicator.setShown(false);
}

void EndlessCarousel::start(Records pages, int firstIndex) {
    if (pages.size() < 2) {
        _bannerList.setDataProvider(std::move(pages));
        return;
    }
    _pages = pages.size() == 2 ? Records{pages[0], pages[1], pages[0], pages[1]} : std::move(pages);
    // `firstIndex` must lie within the pages. With 2 of 5 pages the order becomes 2, 3, 4, 0, 1,
    // so a count of 0 stands for the first dot.
    std::rotate(_pages.begin(), _pages.begin() + firstIndex, _pages.end());
    _pageIndicator.setPageCount(static_cast<int>(_pages.size()));
    _pageIndicator.setShown(_pages.size() <= MAX_DOTS);
    showPageBetweenNeighbours();
    _bannerList.addEventListener(Scroller::SCROLL_COMPLETE, this, &EndlessCarousel::onTimerScrollComplete);
    _scrollTimer.restart();
}

void EndlessCarousel::dispose() {
    _scrollTimer.stop();
    LayoutGroup::dispose();
}

void EndlessCarousel::showPageBetweenNeighbours() {
    const auto page = [this](int offset) { return _pages[wrapped(_virtualIndicatorCnt + offset, _pages)]; };
    _pageIndicator.setSelectedIndex(wrapped(_virtualIndicatorCnt, _pages));
    _bannerList.setDataProvider({page(-1), page(0), page(1)});
    _bannerList.scrollToPage(MIDDLE_PAGE);
}

void EndlessCarousel::changeBanner() {
    if (_bannerList.isScrolling()) return;
    // A touch cannot interfere with a timed turn; `onTimerScrollComplete` enables the list again.
    _bannerList.setEnabled(false);
    _bannerList.scrollToPage(MIDDLE_PAGE + 1, Scroller::PAGE_THROW_DURATION);
}

void EndlessCarousel::onTimerScrollComplete() {
    _scrollTimer.restart();
    _bannerList.setEnabled(true);
    // Page 2 gives a step of 1, page 0 gives -1, and page 1 means the scroll fell back, so the
    // window stays.
    const int step = _bannerList.pageIndex() - MIDDLE_PAGE;
    if (step == 0) return;
    _virtualIndicatorCnt += step;
    showPageBetweenNeighbours();
}

void EndlessCarousel::onBannerClickHandler() {
    if (!_bannerList.selectedItem()) return;
    // Copied first, because clearing the selection takes the item away from the list.
    const Record page = *_bannerList.selectedItem();
    // A page that stayed selected would not report its next tap.
    _bannerList.setSelectedIndex(-1);
    if (!_bannerList.isScrolling()) _onTap(page);
}

}  // namespace mirea
