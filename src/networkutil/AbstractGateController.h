#pragma once

#include "networkutil/AbstractNetworkController.h"
#include "platform/Json.h"

namespace mirea {

/// The base of the checks without which the app does not go on: identity, version and push token. They read only the
/// first object of their answer, and leave the overlay up in its suspended form when they fail.
class AbstractGateController : public AbstractNetworkController {
public:
    std::optional<QString> errorCheckInCallBackTxt() const override { return errorTextOf(parseJson(firstObject())); }

protected:
    AbstractGateController() = default;

    /// Reads the answer and raises its events. Whatever it throws makes the answer an unreadable one.
    virtual void readAnswer() = 0;
    /// `data` holds the answer's text.
    virtual void reportUnreadable(const Record& data) = 0;
    /// Shows "Error：0011" over the suspended overlay, and raises `parseErrorEvent`.
    void failWith(std::string_view parseErrorEvent, const Record& data);

    /// The answer from its first "{" to its first "}": the server may print other things around it.
    QByteArray firstObject() const;
    static void displayAppSuspend();

private:
    void onDownloadComplete() override;
    void onDownloadIOError() override;
};

}  // namespace mirea
