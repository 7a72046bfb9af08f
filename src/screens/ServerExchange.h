#pragma once

#include "kit/controls/Control.h"
#include "networkutil/JsonPerseNetworkController.h"

namespace mirea {

/// A readable answer that holds no error text.
struct Answer {
    /// The answer parsed whole, for a screen that expects something other than a list of records.
    Value json() const;

    /// Empty for an answer that is not a list.
    Records dataArray;
    /// The answer's text.
    Value callback;
};

/// A screen's requests. It listens to the reader for the length of one request, and not beyond the screen's life. The
/// reader's alerts deal with every failure, so the screen only hears of good answers.
class ServerExchange : public QObject {
public:
    /// A handler that throws makes the answer an unreadable one. It may send the next request.
    using Handler = std::function<void(const Answer&)>;

    explicit ServerExchange(Control& screen, RecordListReader& reader = JsonPerseNetworkController::getInstance());

    /// Posts `fields` and the device's `uuid`. While the screen's last request is still running it sends nothing: the
    /// overlay alone cannot ensure that, since the completion of any other request removes it.
    void send(const Endpoint& endpoint, Record fields, Handler onAnswer);

private:
    void onJsonParseComplete(const Event& event);
    void onScreenDisposed();
    void stopListening();

    RecordListReader& _reader;
    Handler _onAnswer;
};

}  // namespace mirea
