#pragma once

#include "api/Call.h"

/// The scripts of provisional applications. A unit takes one application, which stays listed once its cancellation has
/// been requested: this server has no administrator to remove it.
namespace mirea::server::applications {

Json viewingDates(const Call& call);
Json apply(const Call& call);
Json list(const Call& call);
Json cancel(const Call& call);
Json markedUnits(const Call& call);

}  // namespace mirea::server::applications
