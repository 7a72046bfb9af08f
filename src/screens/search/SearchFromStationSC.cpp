/*
 * Fills the code search with stations grouped by railway line.
 */
#include "screens/search/SearchFromStationSC.h"

#include "networkutil/StationUtil.h"

namespace mirea {

void SearchFromStationSC::addChoices() {
    QStringList everyStation;
    // The request names every station of the table, its ids joined by commas.
    for (const auto& station : StationUtil::STATION_ARRAY) {
        everyStation << station.station_id;
    }
    loadCountedList(ServerConnectingInfo::FOR_STATION_SEARCH_LIST_PATH, {{"station_id", everyStation.join(',')}},
                    stationsByLine(), "station_screen_tilerows_list");
}

}  // namespace mirea
