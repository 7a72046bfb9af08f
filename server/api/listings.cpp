/*
 * Answers requests for units and news; the searches by distance and by station demand their own
 * key and then share `search`, which hands the whole form to `Search`.
 */
#include "api/listings.h"

#include "api/Search.h"
#include "sample/newsRecords.h"

namespace mirea::server::listings {

Json recommendations(const Call& call) {
    call.user();
    return call.records(Unit::recommendations());
}

Json news(const Call& call) {
    call.user();
    return newsRecords(call.baseUrl);
}

Json search(const Call& call) {
    call.user();
    return call.records(Search(call.form).results());
}

Json searchNearby(const Call& call) {
    call.form.required("distance");
    return search(call);
}

Json searchByStation(const Call& call) {
    call.form.required("station_id");
    return search(call);
}

}  // namespace mirea::server::listings
