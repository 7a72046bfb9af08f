#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mirea::server {

/// The HTML of the page at `path`; none when there is no such page.
std::optional<std::string> webPage(std::string_view path);

}  // namespace mirea::server
