/*
 * Gives the scripts their shared steps: checking an identity or unit before use, and keeping
 * personal information as JSON in the user's row. Failed checks throw a Refusal, which ends the
 * script.
 */
#include "api/Call.h"

#include "api/Refusal.h"
#include "sample/unitRecord.h"

namespace mirea::server {

std::string Call::user(std::string_view key) const {
    std::string uuid = form.text(key);
    if (database.run("SELECT 1 FROM users WHERE uuid = ?", {uuid}).empty()) {
        throw Refusal("端末の登録を確認できませんでした。");
    }
    return uuid;
}

const Unit& Call::unit() const {
    const Unit* unit = Unit::find(form.text("get_id"));
    if (!unit) throw Refusal("指定された物件が見つかりません。");
    return *unit;
}

Form Call::profile() const {
    // user() has thrown if the row is missing, so the first row can be read unchecked.
    const auto rows = database.run("SELECT profile FROM users WHERE uuid = ?", {user()});
    return Form(Json::parse(rows[0][0]).get<Form::Fields>());
}

void Call::updateProfile(const Json& members) const {
    Json updated = profile().fields();
    // Members not given keep their values. New values must be strings, or profile() could not read
    // them back.
    updated.update(members);
    database.run("UPDATE users SET profile = ? WHERE uuid = ?", {updated.dump(), user()});
}

Json Call::records(const std::vector<const Unit*>& units) const {
    Json list = Json::array();
    for (const Unit* unit : units)
        list.push_back(unitRecord(*unit, baseUrl));
    return list;
}

}  // namespace mirea::server
