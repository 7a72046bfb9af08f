#pragma once

#include "kit/controls/LayoutGroup.h"
#include "kit/controls/List.h"
#include "kit/controls/PageIndicator.h"
#include "platform/Timer.h"

namespace mirea {

/// Pages in a ring, over a row of dots. A swipe turns one page either way, and a timer one forward while nobody does.
/// Its owner gives it its size.
///
/// The list only ever holds the page that is shown and its two neighbours, and returns to the middle after each turn.
class EndlessCarousel : public LayoutGroup {
public:
    using TapHandler = std::function<void(const Record& page)>;

    /// `onTap` hears of a tap on a page that stands still.
    EndlessCarousel(std::string_view listStyleName, TapHandler onTap);

    /// Begins on the page at `firstIndex`, with the first dot marked. Two pages become four; a single one stays still.
    void start(Records pages, int firstIndex);

    void dispose() override;

private:
    void showPageBetweenNeighbours();
    void changeBanner();
    void onTimerScrollComplete();
    void onBannerClickHandler();

    List& _bannerList;
    PageIndicator& _pageIndicator;
    TapHandler _onTap;
    Timer _scrollTimer;
    /// In the order of the dots.
    Records _pages;
    /// Turns forward less turns back.
    int _virtualIndicatorCnt = 0;
};

}  // namespace mirea
