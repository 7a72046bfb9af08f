/*
 * Advances a clock by hand and compares the moments and ticks it brings about exactly, so the
 * timing does not depend on the machine's speed.
 */
#include <gmock/gmock.h>

#include "platform/Timer.h"
#include "support/ManualClock.h"

namespace mirea {
namespace {

TEST(Clock, RunsCallsInOrderAtTheirMomentAndDropsThoseOfDeadOwners) {
    ManualClock clock;
    const QObject owner;
    auto dying = std::make_unique<QObject>();
    std::vector<Milliseconds> moments;
    const auto note = [&] { moments.push_back(clock.now()); };
    clock.delayedCall(&owner, 500ms, note);
    clock.delayedCall(dying.get(), 100ms, note);
    // The inner delay counts from the moment the outer call runs, not from the end of the advance:
    // 10 + 10 gives 20ms.
    clock.delayedCall(&owner, 10ms, [&] { clock.delayedCall(&owner, 10ms, note); });
    dying.reset();

    clock.advance(499ms);
    EXPECT_THAT(moments, testing::ElementsAre(20ms));
    clock.advance(1ms);
    EXPECT_THAT(moments, testing::ElementsAre(20ms, 500ms));
}

TEST(Timer, TicksItsRepeatCountAndRestartsFromZero) {
    ManualClock clock;
    int ticks = 0;
    Timer timer(100ms, 3, [&] { ++ticks; });
    timer.restart();
    clock.advance(199ms);
    timer.restart();
    // The restart at 199ms moves the next tick to 299ms, and this stops at 298ms.
    clock.advance(99ms);
    EXPECT_EQ(ticks, 1);
    clock.advance(10s);
    EXPECT_EQ(ticks, 4);
}

}  // namespace
}  // namespace mirea
