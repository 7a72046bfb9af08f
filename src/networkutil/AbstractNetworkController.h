#pragma once

#include <optional>

#include "networkutil/ServerConnectingInfo.h"
#include "platform/HttpRequest.h"

namespace mirea {

/// The base of every request controller. It checks the network, covers the stage with the loading overlay, posts the
/// form and tells the derived controller how that ended. It carries one request at a time: a new one replaces the
/// old, whose answer then reaches nobody.
class AbstractNetworkController : public QObject, public EventDispatcher {
public:
    static constexpr std::string_view SECURITY_ERROR = "security_error";

    virtual void downLoad(const Endpoint& endpoint, const Record& fields);
    /// Repeats a request that found no network, unless the controller no longer waits with it.
    void retry(const Endpoint& endpoint, const Record& fields);
    /// Whoever asked has gone. A request that waits for the network is dropped; one on the wire runs to its end.
    void abandon();
    /// From `downLoad` until the answer or the failure, also while the request waits for the network to come back.
    bool isBusy() const { return _state != State::Idle; }
    /// How many requests, of all controllers, are on the wire.
    static int runningRequests() { return _runningRequests; }

    static bool checkOnline();
    static void displayLoadingImage();

    /// The server's error text in the current answer, if it holds one.
    virtual std::optional<QString> errorCheckInCallBackTxt() const;

protected:
    AbstractNetworkController();

    /// Lets the controller add its own fields to `_urlVars` before they are sent. Each controller says whether it
    /// adds any, so that none can forget a field it must send.
    virtual void checkAndSetLocalData() = 0;
    virtual void hideLoadingImage();
    /// Removes the overlay. An override then reads the answer.
    virtual void onDownloadComplete() { hideLoadingImage(); }
    /// The overlay stays.
    virtual void onDownloadIOError() {}

    /// Posts the form, without asking for the network and without the overlay.
    void send(const Endpoint& endpoint, const Record& fields);
    bool isAbandoned() const { return _isAbandoned; }
    const QByteArray& answer() const { return _urlLoader.bytes(); }
    /// The data of the events that carry the answer's text.
    Record callbackData() const { return {{"callback", Value::undecoded(answer())}}; }
    /// The text of the member "error", where `answer` is an object that has one.
    static std::optional<QString> errorTextOf(const Value& answer);

    Record _urlVars;

private:
    enum class State { Idle, Offline, Running };

    void setState(State state);
    void onDownloadSecurityError();

    static inline int _runningRequests = 0;

    HttpRequest _urlLoader;
    /// What `downLoad` was last asked for.
    std::pair<Endpoint, Record> _urlRequest;
    State _state = State::Idle;
    bool _isAbandoned = false;
};

}  // namespace mirea
