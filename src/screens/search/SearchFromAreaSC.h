#pragma once

#include "screens/search/AbstractCodeSearchSC.h"

namespace mirea {

/// The search by areas.
class SearchFromAreaSC : public AbstractCodeSearchSC {
public:
    SearchFromAreaSC() : AbstractCodeSearchSC("icon_search_from_area_btn", "地域から探す", "block_id") {}

protected:
    void addChoices() override;
};

}  // namespace mirea
