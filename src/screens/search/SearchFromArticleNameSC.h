#pragma once

#include "screens/search/AbstractCodeSearchSC.h"

namespace mirea {

/// The search by estates, listed by living sphere with the number of units in each.
class SearchFromArticleNameSC : public AbstractCodeSearchSC {
public:
    SearchFromArticleNameSC() : AbstractCodeSearchSC("icon_search_from_article_name_btn", "物件名から探す", "dn") {}

protected:
    void addChoices() override;
};

}  // namespace mirea
