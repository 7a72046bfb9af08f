#pragma once

#include <string>

#include "Json.h"
#include "sample/Unit.h"

namespace mirea::server {

/// A unit as the scripts list it: a flat object of texts, whose addresses begin with `baseUrl`.
Json unitRecord(const Unit& unit, const std::string& baseUrl);

}  // namespace mirea::server
