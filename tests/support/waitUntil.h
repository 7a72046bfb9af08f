#pragma once

#include <functional>

namespace mirea {

/// Runs the event loop until `condition` holds. Gives false when it has not come about after a generous while.
[[nodiscard]] bool waitUntil(const std::function<bool()>& condition);

}  // namespace mirea
