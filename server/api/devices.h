#pragma once

#include "api/Call.h"

/// The scripts of the start-up gate and of push registration.
namespace mirea::server::devices {

Json issueIdentity(const Call& call);
Json checkIdentity(const Call& call);
Json listVersions(const Call& call);
Json saveToken(const Call& call);
Json checkToken(const Call& call);

}  // namespace mirea::server::devices
