/*
 * Stores a user's personal information and one search condition, and searches by that condition.
 * Personal information goes through the profile in two halves, whereas the condition is kept as
 * JSON text in `users`. A condition is built into a `Search` once before it is saved and again
 * whenever it is used.
 */
#include "api/myPage.h"

#include "api/Refusal.h"
#include "api/Search.h"

namespace mirea::server::myPage {
namespace {

constexpr std::string_view PERSON_KEYS[] = {
    "shimei", "furigana", "zip",    "address",           "tel",        "keitai_tel",  "e_mail",    "age",
    "job",    "income",   "osumai", "nyuukyo_yotei_num", "family_num", "parking_use", "contact_us"};

constexpr std::string_view AGENT_KEYS[] = {"gyousya_mei",       "gyousya_furigana", "gyousya_address",  "gyousya_mail",
                                           "gyousya_president", "gyousya_tel",      "tantousya",        "tantousya_tel",
                                           "license_num",       "license_genre",    "kamei_association"};

constexpr std::string_view CONDITION_KEYS[] = {
    "serach_genre", "block_id",        "min_nedan",       "max_nedan",       "madori_id", "sokunyukyo", "tanshin",
    "ev",           "tou_floor_num_1", "tou_floor_num_2", "tou_floor_num_3", "baria_id",  "recom",      "free_rents",
    "kind",         "reform"};

constexpr std::string_view ESTATE_KEYS[] = {"serach_genre", "danchi_id"};

/// Replaces one half of the personal information and leaves the other.
Json registerHalf(const Call& call, Form::Keys keys) {
    // The form sends "1" or "0", but the profile holds "t" or "f". Either half sets the mode, so
    // the half registered last decides it.
    Json members{{"gyousya_mode_flg", call.form.oneOf("gyousya_mode_flg", {"0", "1"}) == "1" ? "t" : "f"}};
    for (const std::string_view key : keys)
        members[std::string(key)] = call.form.text(key);
    call.updateProfile(members);
    return Call::done();
}

/// Null when none is registered.
Json storedCondition(const Call& call) {
    // Takes the first row unasked, so the user must already have a row in `users`.
    return Json::parse(call.database.run("SELECT condition FROM users WHERE uuid = ?", {call.user()})[0][0]);
}

/// Searches know the estates of a condition under another key.
Search searchFor(Form::Fields condition) {
    // Works on its own copy, so `dn` never gets into the stored condition. A condition without
    // estates gives an empty `dn`, which `Search` passes over.
    condition["dn"] = condition["danchi_id"];
    return Search(Form(std::move(condition)));
}

}  // namespace

Json registerPerson(const Call& call) {
    return registerHalf(call, PERSON_KEYS);
}

Json registerAgent(const Call& call) {
    return registerHalf(call, AGENT_KEYS);
}

Json personalInformation(const Call& call) {
    Json record = call.profile().fields();
    // `emplace` leaves a key that is already there untouched. This and the loop below only fill
    // gaps, so the answer has every key of both halves even before anything is registered.
    record.emplace("gyousya_mode_flg", "f");
    for (const Form::Keys keys : {Form::Keys(PERSON_KEYS), Form::Keys(AGENT_KEYS)}) {
        for (const std::string_view key : keys)
            record.emplace(key, "");
    }
    return record;
}

Json registerCondition(const Call& call) {
    const bool byEstates = call.form.oneOf("serach_genre", {"1", "2"}) == "2";
    // Only the keys of the chosen kind are kept. With genre "2", a price limit sent along is
    // dropped.
    const Form::Fields condition = byEstates ? call.form.only(ESTATE_KEYS) : call.form.only(CONDITION_KEYS);
    searchFor(condition);  // Refuses now what could not be searched for later.
    call.database.run("UPDATE users SET condition = ? WHERE uuid = ?", {Json(condition).dump(), call.user()});
    return Call::done();
}

Json registeredCondition(const Call& call) {
    Json condition = storedCondition(call);
    if (!condition.is_null() && condition["serach_genre"] == "1") {
        // An absent price bound is answered as null. The nulls go into this answer alone;
        // `searchByCondition` reads the stored text, since its fields are converted to strings.
        for (const char* bound : {"min_nedan", "max_nedan"})
            condition.emplace(bound, nullptr);
    }
    return condition;
}

Json searchByCondition(const Call& call) {
    const Json condition = storedCondition(call);
    if (condition.is_null()) throw Refusal("検索条件が登録されていません。\nマイページから登録してください。");
    return call.records(searchFor(condition.get<Form::Fields>()).results());
}

}  // namespace mirea::server::myPage
