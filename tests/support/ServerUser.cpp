/*
 * Calls the development server's scripts over HTTP and hands back their parsed JSON. Requests go
 * through post(), which adds the user's identity and blocks, by way of bodyOf(), until the answer
 * has come. fetch() shares that wait but needs no user and does no parsing.
 */
#include "support/ServerUser.h"

#include <stdexcept>

#include "platform/HttpRequest.h"
#include "platform/Json.h"
#include "support/waitUntil.h"

namespace mirea {
namespace {

/// Waits for the end of a request that has been started.
std::optional<QByteArray> bodyOf(HttpRequest& request) {
    QObject owner;
    std::string_view outcome;
    for (const std::string_view type : {HttpRequest::COMPLETE, HttpRequest::IO_ERROR}) {
        request.addEventListener(type, &owner, [&outcome, type] { outcome = type; });
    }
    // The outcome stays empty when the wait runs out, so a timeout and an I/O error both end as no
    // body.
    if (!waitUntil([&] { return !outcome.empty(); }) || outcome != HttpRequest::COMPLETE) return std::nullopt;
    return request.bytes();
}

}  // namespace

ServerUser::ServerUser(const DevServer& server, const QString& uuid) : _baseUrl(server.baseUrl()), _uuid(uuid) {
    // post() already needs the base address here, which is set by now because it is declared
    // before the uuid. This first call sends an empty uuid.
    if (_uuid.isEmpty()) _uuid = post("uuid_check.php", {{"uu_id", "getUUID"}})["uuid"].text();
}

Value ServerUser::post(const QString& script, const Record& fields) const {
    Record form{{"uuid", _uuid}};
    form.merge(fields);
    HttpRequest request;
    request.post(QUrl(_baseUrl + "app_module2/" + script), form);
    const auto body = bodyOf(request);
    // Only a missing body throws. An error that the script reports in its JSON is returned like
    // any other answer.
    if (!body) throw std::runtime_error("no answer from " + script.toStdString());
    return parseJson(*body);
}

Records ServerUser::list(const QString& script, const Record& fields) const {
    const Value answer = post(script, fields);
    // The script's own "error" text goes into the exception, so that a failed test shows the
    // server's reason.
    if (!answer.isList()) throw std::runtime_error((script + " gave no list: " + answer["error"].text()).toStdString());
    Records records;
    for (const Value& element : answer.list())
        records.push_back(element.record());
    return records;
}

Value ServerUser::apply(const QString& unitId, const Record& changes) const {
    Record form{{"get_id", unitId},
                {"name", "春野 花子"},
                {"kana", "ハルノ ハナコ"},
                {"mail", "hanako@example.com"},
                {"tour", "希望しない"},
                {"month1", "4"},
                {"day1", "1"}};
    form.merge(changes);
    return post("preapplil_api.php", form);
}

Value ServerUser::cancel(const QString& unitId) const {
    return post("user_yoyaku_cansel.php", {{"jyuto_id", unitId}, {"get_id", unitId}});
}

std::optional<QByteArray> ServerUser::fetch(const QString& url) {
    HttpRequest request;
    request.get(QUrl(url));
    return bodyOf(request);
}

}  // namespace mirea
