#pragma once

#include <gmock/gmock.h>

#include "screens/ScreenList.h"
#include "support/app/AppDriver.h"

namespace mirea {

/// The fixture for tests that go through the whole app. They begin with `launch()`.
class Journey : public testing::Test, public AppDriver {};

/// Matches a QString that holds `part`.
MATCHER_P(HasText, part, "") {
    return QString(arg).contains(part);
}

}  // namespace mirea
