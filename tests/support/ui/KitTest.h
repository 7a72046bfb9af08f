#pragma once

#include <gmock/gmock.h>

#include <list>

#include "support/FakeDevice.h"
#include "support/ui/StageDriver.h"
#include "theme/app/CustomTheme.h"

namespace mirea {

/// The fixture for tests of controls and looks: an empty stage under the app's theme.
class KitTest : public testing::Test, public StageDriver {
protected:
    void SetUp() override {
        CustomTheme::getInstance();
        ASSERT_TRUE(waitUntil([] { return CustomTheme::_progressNum == 1; }));
    }

    /// Counts the events of one type from now on.
    const int& count(EventDispatcher& source, std::string_view type) {
        int& counter = _counters.emplace_back();
        source.addEventListener(type, &stage, [&counter] { ++counter; });
        return counter;
    }

    FakeDevice device;
    Stage stage{window};

private:
    std::list<int> _counters;
};

}  // namespace mirea
