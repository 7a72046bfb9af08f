/*
 * Scans the first object of the answer key by key, where "error" suspends the overlay and raises
 * the failure event.
 */
#include "networkutil/CheckAppVersionController.h"

namespace mirea {

void CheckAppVersionController::readAnswer() {
    parseJson(firstObject(), [this](std::string_view key, const Value& /*value*/) {
        if (key != "error") return;
        displayAppSuspend();
        dispatchEvent(APP_VERSION_REQUIREMENT_FAIL_FOR_FREE_MESSAGE, callbackData());
    });
    dispatchEvent(APP_VERSION_REQUIREMENT_OK, parseJson(answer()));
}

}  // namespace mirea
