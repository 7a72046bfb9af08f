#pragma once

#include "api/Call.h"

/// The scripts that list units and news.
namespace mirea::server::listings {

Json recommendations(const Call& call);
Json news(const Call& call);
Json search(const Call& call);
Json searchNearby(const Call& call);
Json searchByStation(const Call& call);

}  // namespace mirea::server::listings
