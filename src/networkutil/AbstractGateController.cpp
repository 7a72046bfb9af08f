/*
 * Ends a gate request in one of two ways: a readable answer goes to the derived readAnswer(),
 * while an exception from it becomes reportUnreadable(), for which failWith() is a ready-made
 * reaction.
 */
#include "networkutil/AbstractGateController.h"

#include "networkutil/LoadingOverlay.h"
#include "utils/AlertController.h"

namespace mirea {

void AbstractGateController::failWith(std::string_view parseErrorEvent, const Record& data) {
    AlertController::displayIregalCallbackAlet2();
    displayAppSuspend();
    dispatchEvent(parseErrorEvent, data);
}

QByteArray AbstractGateController::firstObject() const {
    // Both searches take the first match, so the object must be flat: ok{"a":1}; yields {"a":1}.
    const qsizetype start = answer().indexOf('{');
    const qsizetype end = answer().indexOf('}');
    return start >= 0 && end > start ? answer().sliced(start, end + 1 - start) : QByteArray();
}

void AbstractGateController::displayAppSuspend() {
    LoadingOverlay::displaySuspended();
}

void AbstractGateController::onDownloadComplete() {
    AbstractNetworkController::onDownloadComplete();
    // Taken before readAnswer() runs, so the report carries the answer as it arrived.
    const Record data = callbackData();
    try {
        readAnswer();
    } catch (const std::exception&) {
        reportUnreadable(data);
    }
}

void AbstractGateController::onDownloadIOError() {
    AlertController::displayIOErrorAlert2();
    displayAppSuspend();
}

}  // namespace mirea
