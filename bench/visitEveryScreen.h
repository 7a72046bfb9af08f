#pragma once

#include <functional>

#include "support/app/AppDriver.h"

namespace mirea {

/// Is given the action that opens a screen, and must run it.
using ScreenVisitor = std::function<void(const std::function<void()>& openScreen)>;

/// Goes through all screens as a user would, from the top page or the splash, and ends on the top page. It applies for
/// unit 1 and cancels that, so it can be repeated. Throws if it has missed a screen.
void visitEveryScreen(AppDriver& app, const ScreenVisitor& visitor);

}  // namespace mirea
