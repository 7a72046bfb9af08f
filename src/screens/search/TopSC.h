#pragma once

#include "screens/AbstractSC.h"
#include "screens/ServerExchange.h"

namespace mirea {

/// The root screen: news, the search button and the recommended units. Every jump passes through it.
class TopSC : public AbstractSC {
protected:
    void initialize() override;
    void implementsHeaderElements() override;
    void implementsFooterElements() override;

private:
    void onRecommendJsonParseComplete(const Answer& answer);
    void onNewsJsonParseComplete(const Answer& answer);
    void allDataLoaded();
    void addBanners();
    void addRecommendedUnits();
    void onBannerClickHandler(const NewsItem& item);
    void onRecommendListChangeHandler(const ArticleRecord* unit);

    ServerExchange _exchange{*this};
    Records _recommendDataAry;
    Records _newsDataAry;
};

}  // namespace mirea
