#pragma once

#include "kit/controls/List.h"
#include "screens/ScreenList.h"

namespace mirea {

/// A list whose one row is the unit being applied for or cancelled. Its style name says what kind of row that is:
///
///     add<ChosenUnitList>("custom_article_list");
class ChosenUnitList : public List {
public:
    ChosenUnitList() {
        if (ScreenList::forDetailSCObj) setDataProvider({*ScreenList::forDetailSCObj});
        // A drag on the row scrolls the page.
        setVerticalScrollPolicy(ScrollPolicy::Off);
    }
};

}  // namespace mirea
