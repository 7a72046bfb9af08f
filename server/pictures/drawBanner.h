#pragma once

#include <string_view>

#include "pictures/Canvas.h"

namespace mirea::server {

inline constexpr QSize BANNER_SIZE(1160, 380);

/// Draws the news banner of that name. Gives false when there is none.
bool drawBanner(Canvas& canvas, std::string_view name);

}  // namespace mirea::server
