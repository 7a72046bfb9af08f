#pragma once

#include "screens/search/AbstractUnitListSC.h"

namespace mirea {

/// The units that a search finds, the cheapest first. Without a refinement it searches by the registered condition.
class ListOfSearchResultSC : public AbstractUnitListSC {
protected:
    void initialize() override;
    std::string_view detailEvent(const ArticleRecord& /*unit*/) const override {
        return ScreenList::SHOW_DETAIL_OF_SEARCH_RESULT;
    }

private:
    void onJsonParseComplete(const Answer& answer);
};

}  // namespace mirea
