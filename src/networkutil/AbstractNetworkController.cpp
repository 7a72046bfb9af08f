/*
 * Moves each request through the states Idle, Offline and Running, and counts those on the wire
 * across all controllers. downLoad() either sends the form under the overlay or parks it as
 * Offline and passes it to an alert; retry() takes up a parked one. Listeners set in the
 * constructor lead back to Idle and on to the end handlers.
 */
#include "networkutil/AbstractNetworkController.h"

#include "networkutil/LoadingOverlay.h"
#include "platform/Device.h"
#include "platform/Json.h"
#include "utils/AlertController.h"

namespace mirea {
namespace {

/// An object has no text of its own, but a refusal in that shape, or in a list of them, must not pass for a success,
/// not even an empty one.
QString spelledOut(const Value& error) {
    // Without this, an empty object would leave no parts and fall through to text() below.
    if (error.isRecord() && error.record().empty()) return "{}";
    QStringList parts;
    for (const auto& [key, value] : error.record()) {
        parts << QString::fromStdString(key) + ": " + spelledOut(value);
    }
    for (const Value& element : error.list()) {
        parts << spelledOut(element);
    }
    // Members stand on lines of their own, list elements behind commas: {"a":["x","y"]} becomes
    // "a: x,y".
    return parts.isEmpty() ? error.text() : parts.join(error.isList() ? ',' : '\n');
}

}  // namespace

AbstractNetworkController::AbstractNetworkController() {
    // The pointers name virtual methods, so a derived override is reached. Idle is set first, so a
    // handler can start the next request without its state being overwritten.
    const auto endWith = [this](std::string_view notice, void (AbstractNetworkController::*handler)()) {
        _urlLoader.addEventListener(notice, this, [this, handler] {
            setState(State::Idle);
            (this->*handler)();
        });
    };
    endWith(HttpRequest::COMPLETE, &AbstractNetworkController::onDownloadComplete);
    endWith(HttpRequest::IO_ERROR, &AbstractNetworkController::onDownloadIOError);
    endWith(HttpRequest::SECURITY_ERROR, &AbstractNetworkController::onDownloadSecurityError);
}

void AbstractNetworkController::downLoad(const Endpoint& endpoint, const Record& fields) {
    _urlRequest = {endpoint, fields};
    _isAbandoned = false;
    if (checkOnline()) {
        displayLoadingImage();
        send(endpoint, fields);
        return;
    }
    // The caller listens already, and must not take the answer to an earlier request for its own.
    if (_state == State::Running) {
        _urlLoader.abort();
        LoadingOverlay::hide();
    }
    // Has to come before the alert, since retry() ignores a request whose controller is not
    // Offline.
    setState(State::Offline);
    AlertController::displayNetworkAlert(*this, endpoint, fields);
}

void AbstractNetworkController::retry(const Endpoint& endpoint, const Record& fields) {
    // Comparing the pair keeps a stale alert from resending a form that a later downLoad() has
    // replaced. The network is checked anew, so the request may be parked again.
    if (_state == State::Offline && _urlRequest == std::pair(endpoint, fields)) downLoad(endpoint, fields);
}

void AbstractNetworkController::abandon() {
    _isAbandoned = true;
    if (_state == State::Offline) setState(State::Idle);
}

bool AbstractNetworkController::checkOnline() {
    return Device::current().isOnline();
}

void AbstractNetworkController::displayLoadingImage() {
    LoadingOverlay::display();
}

std::optional<QString> AbstractNetworkController::errorCheckInCallBackTxt() const {
    try {
        return errorTextOf(parseJson(answer()));
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

void AbstractNetworkController::hideLoadingImage() {
    LoadingOverlay::hide();
}

void AbstractNetworkController::send(const Endpoint& endpoint, const Record& fields) {
    // Filled before the hook, which adds to it. _urlRequest keeps the caller's fields alone, so
    // retry() can still match them.
    _urlVars = fields;
    checkAndSetLocalData();
    setState(State::Running);
    _urlLoader.post(endpoint.url(), _urlVars, {{"pragma", "no-cache"}});
}

std::optional<QString> AbstractNetworkController::errorTextOf(const Value& answer) {
    const Value& error = answer["error"];
    return error.hasValue() ? std::optional(spelledOut(error)) : std::nullopt;
}

void AbstractNetworkController::setState(State state) {
    // Counts only the change: Idle to Running adds 1, Running to Idle takes 1 away, and Running to
    // Running leaves the count as it is.
    _runningRequests += (state == State::Running) - (_state == State::Running);
    _state = state;
}

void AbstractNetworkController::onDownloadSecurityError() {
    hideLoadingImage();
    dispatchEvent(SECURITY_ERROR);
}

}  // namespace mirea
