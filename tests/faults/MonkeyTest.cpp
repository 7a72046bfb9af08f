/*
 * Runs the monkey on a launched app, with the witness checking after each step. A failure ends the
 * run at once with a screenshot, the seed and the latest moves; a run that passes prints the
 * screens visited.
 */
#include <iostream>

#include "faults/Monkey.h"
#include "support/WarningWatch.h"
#include "support/app/Journey.h"

namespace mirea {
namespace {

// A variable that is set but holds no number gives 0, not `usual`.
int numberFrom(const char* variable, int usual) {
    return qEnvironmentVariableIsSet(variable) ? qEnvironmentVariableIntValue(variable) : usual;
}

void printReach(const Witness& witness) {
    for (const auto& [screen, count] : witness.visits()) {
        std::cout << count << '\t' << screen << '\n';
    }
    std::cout << witness.visits().size() << " screens; " << witness.applicationRequests() << " applications sent with "
              << witness.pressesOfSend() << " presses" << std::endl;
}

// MIREA_MONKEY_SEED and MIREA_MONKEY_STEPS choose another run than the short one.
TEST_F(Journey, AMonkeyBreaksNothing) {
    constexpr int STEPS_AWAY_FROM_HOME = 500;
    const int seed = numberFrom("MIREA_MONKEY_SEED", 1);
    const int steps = numberFrom("MIREA_MONKEY_STEPS", 1500);
    const WarningWatch warnings;
    launch();
    // Needs the launched app, as it reads the identity and listens to the navigator.
    Witness witness(*this);
    Monkey monkey(*this, witness, seed);
    for (int step = 1; step <= steps; ++step) {
        monkey.step();
        // The last step always ends at home, whatever the number of steps.
        if (step % STEPS_AWAY_FROM_HOME == 0 || step == steps) {
            monkey.goHome();
            EXPECT_TRUE(shows("article_search_button")) << texts().join(" | ").left(1000).toStdString();
        }
        witness.check();
        // Also catches expectations that failed inside the witness's callbacks during the step.
        if (HasFailure()) {
            screenshot("monkey");
            FAIL() << "Seed " << seed << ", step " << step << ", after:\n" << monkey.trail().join('\n').toStdString();
        }
    }
    printReach(witness);
    EXPECT_GE(witness.visits().size(), 5) << "The monkey gets nowhere";
}

}  // namespace
}  // namespace mirea
