#pragma once

#include "kit/controls/ListItemRenderer.h"
#include "kit/controls/PageIndicator.h"
#include "screens/widgets/EndlessCarousel.h"
#include "support/app/Journey.h"

namespace mirea {

/// A journey over the pages that have a carousel: the top page and the unit details.
class BrowsingJourney : public Journey {
protected:
    static constexpr auto RECOMMENDED = "osusume_data_get.php";
    static constexpr auto NEWS = "news_data_get.php";
    static constexpr auto TILE = "recommend_article_list_item_renderer";
    /// How far a finger moves to turn to the next page, and to the one before.
    static constexpr qreal FORWARD = -250;
    static constexpr qreal BACK = 250;

    QPointF carouselCenter() { return frameOf(*all<EndlessCarousel>().at(0)).center(); }

    /// The caption of the carousel's page that is in view.
    QString shownCaption() {
        for (ListItemRenderer* page : all<ListItemRenderer>(all<EndlessCarousel>().at(0))) {
            if (frameOf(*page).contains(carouselCenter())) return page->label();
        }
        return "no page";
    }

    /// The caption and the marked dot, as in "浴室 2/4".
    QString carouselState() {
        const std::vector<PageIndicator*> dots = all<PageIndicator>();
        if (dots.empty()) return shownCaption();
        return shownCaption() + QString(" %1/%2").arg(dots[0]->selectedIndex() + 1).arg(dots[0]->pageCount());
    }

    /// Each of these gives the state in which the carousel comes to rest.
    QString swipe(qreal distance) {
        drag(carouselCenter(), carouselCenter() + QPointF(distance, 0));
        return afterWaiting(0ms);
    }
    QString afterWaiting(Milliseconds duration) {
        advance(duration);
        finishAnimations();
        return carouselState();
    }

    /// Goes to a fresh top page, which the server gives these records.
    void openTopPage(const char* script, const QString& records) {
        server.always(script, Reply::with(records.toUtf8()));
        screen().empty() ? launch() : tap("header_logo_button");
    }
};

}  // namespace mirea
