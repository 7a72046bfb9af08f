#pragma once

#include <nlohmann/json.hpp>

namespace mirea::server {

using Json = nlohmann::json;

}  // namespace mirea::server
