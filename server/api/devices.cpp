/*
 * Issues and confirms user identities, reports versions, and keeps push tokens in the `tokens`
 * table, either tied to a user or, from `checkToken`, without one.
 */
#include "api/devices.h"

#include <QUuid>

namespace mirea::server::devices {
namespace {

std::string tokenModel(const Form& form) {
    return form.oneOf("model", {"ios", "android"});
}

}  // namespace

Json issueIdentity(const Call& call) {
    call.form.oneOf("uu_id", {"getUUID"});
    // `Id128` writes the UUID as 32 hexadecimal digits without braces or hyphens.
    const std::string uuid = QUuid::createUuid().toString(QUuid::Id128).toStdString();
    call.database.run("INSERT INTO users (uuid) VALUES (?)", {uuid});
    return {{"uuid", uuid}};
}

Json checkIdentity(const Call& call) {
    call.user("uu_id");
    return {{"OK", "OK"}};
}

Json listVersions(const Call& call) {
    call.form.oneOf("model", {"", "IOS", "android"});
    return {{"ver", "2.0.26," MIREA_VERSION}, {"applying_ver", MIREA_VERSION}};
}

Json saveToken(const Call& call) {
    const std::string user = call.user();
    // `REPLACE` does not remove a user's earlier, different token, so that one is deleted first.
    call.database.run("DELETE FROM tokens WHERE uuid = ?", {user});
    call.database.run("REPLACE INTO tokens (token, model, uuid) VALUES (?, ?, ?)",
                      {call.form.required("tokun_id"), tokenModel(call.form), user});
    return Call::done();
}

Json checkToken(const Call& call) {
    // `RETURNING` yields a row only when the insert took place. An empty result therefore means
    // that the token was already stored.
    const auto added = call.database.run("INSERT OR IGNORE INTO tokens (token, model) VALUES (?, ?) RETURNING 1",
                                         {call.form.required("tokun_id"), tokenModel(call.form)});
    return {{"result", added.empty() ? "token_ok" : "regist_ok"}};
}

}  // namespace mirea::server::devices
