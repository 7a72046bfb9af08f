#pragma once

#include "screens/search/AbstractCodeSearchSC.h"

namespace mirea {

/// The search by stations, listed by railway line with the number of units near each.
class SearchFromStationSC : public AbstractCodeSearchSC {
public:
    SearchFromStationSC() : AbstractCodeSearchSC("icon_search_from_station_btn", "駅・沿線から探す", "station_id") {}

protected:
    void addChoices() override;
};

}  // namespace mirea
