/*
 * Runs one request at a time for a screen and hands a good answer to the handler given with it. A
 * set handler marks a request as outstanding: send() sets it, and an answer, a parse error or the
 * screen's disposal clears it together with the listeners.
 */
#include "screens/ServerExchange.h"

#include "networkutil/UuidController.h"
#include "platform/Json.h"
#include "utils/AlertController.h"

namespace mirea {

Value Answer::json() const {
    return parseJson(callback.text().toUtf8());
}

ServerExchange::ServerExchange(Control& screen, RecordListReader& reader) : _reader(reader) {
    screen.addEventListener(Control::DISPOSED, this, &ServerExchange::onScreenDisposed);
}

void ServerExchange::send(const Endpoint& endpoint, Record fields, Handler onAnswer) {
    if (_onAnswer && _reader.isBusy()) return;
    fields.set("uuid", UuidController::uuid());
    _onAnswer = std::move(onAnswer);
    _reader.addEventListener(RecordListReader::JSON_PARSE_SUCCESS, this, &ServerExchange::onJsonParseComplete);
    _reader.addEventListener(RecordListReader::JSON_PARSE_ERROR, this, &ServerExchange::stopListening);
    _reader.downLoad(endpoint, fields);
}

void ServerExchange::onJsonParseComplete(const Event& event) {
    // Copied first, because stopListening() clears the member. Clearing it before the call leaves
    // the handler free to send the next request.
    const Handler onAnswer = _onAnswer;
    stopListening();
    if (AlertController::checkSuspendIsNecessaryForErrorTxtFromServerCallback(_reader)) return;
    onAnswer({_reader.dataArray(), event.data["callback"]});
}

void ServerExchange::onScreenDisposed() {
    // The reader may be busy for someone else, so it is abandoned only while this screen waits for
    // an answer.
    if (_onAnswer) _reader.abandon();
    stopListening();
}

void ServerExchange::stopListening() {
    _reader.removeEventListeners(this);
    _onAnswer = nullptr;
}

}  // namespace mirea
