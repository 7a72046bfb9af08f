#pragma once

#include "api/Call.h"

/// The scripts that keep a user's personal information and search condition.
namespace mirea::server::myPage {

Json registerPerson(const Call& call);
Json registerAgent(const Call& call);
Json personalInformation(const Call& call);
Json registerCondition(const Call& call);
Json registeredCondition(const Call& call);
Json searchByCondition(const Call& call);

}  // namespace mirea::server::myPage
