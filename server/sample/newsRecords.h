#pragma once

#include <string>

#include "Json.h"

namespace mirea::server {

/// The news of the top page: some lead to estates, one to a web page, the others to their own text.
Json newsRecords(const std::string& baseUrl);

}  // namespace mirea::server
