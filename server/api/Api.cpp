/*
 * Finds the handler for a script's name, runs it inside one database transaction and returns its
 * JSON as text. The body becomes a Form, which travels with the database and the base address in a
 * Call, the handler's only argument. A Refusal undoes the transaction and becomes the answer,
 * while other exceptions go on to the caller.
 */
#include "api/Api.h"

#include "api/Refusal.h"
#include "api/applications.h"
#include "api/devices.h"
#include "api/listings.h"
#include "api/myPage.h"
#include "findRow.h"
#include "sample/Unit.h"

namespace mirea::server {
namespace {

struct Script {
    const char* name;
    Json (*run)(const Call&);
};

constexpr Script SCRIPTS[] = {
    {"uuid_check.php", devices::issueIdentity},
    {"uuid_abnormality_check.php", devices::checkIdentity},
    {"app_version_check.php", devices::listVersions},
    {"tokun_id_save.php", devices::saveToken},
    {"push_token_check.php", devices::checkToken},
    {"osusume_data_get.php", listings::recommendations},
    {"news_data_get.php", listings::news},
    {"data_output_test.php", listings::search},
    {"area_search_test.php", listings::searchNearby},
    {"station_result.php", listings::searchByStation},
    {"user_data_regist.php", myPage::registerPerson},
    {"gyousya_data_regist.php", myPage::registerAgent},
    {"user_data_get.php", myPage::personalInformation},
    {"serach_data_input.php", myPage::registerCondition},
    {"user_serach_data_get.php", myPage::registeredCondition},
    {"my_search.php", myPage::searchByCondition},
    {"nairan_date_get.php", applications::viewingDates},
    {"preapplil_api.php", applications::apply},
    {"user_yoyaku_list.php", applications::list},
    {"user_yoyaku_cansel.php", applications::cancel},
    {"user_jyuto_get.php", applications::markedUnits},
};

// The columns profile, condition and form hold JSON.
constexpr const char* SCHEMA[] = {
    "CREATE TABLE IF NOT EXISTS users ("
    "  uuid TEXT PRIMARY KEY, profile TEXT NOT NULL DEFAULT '{}', condition TEXT NOT NULL DEFAULT 'null')",
    "CREATE TABLE IF NOT EXISTS tokens (token TEXT PRIMARY KEY, model TEXT NOT NULL, uuid TEXT)",
    "CREATE TABLE IF NOT EXISTS applications ("
    "  unit TEXT PRIMARY KEY, uuid TEXT NOT NULL, form TEXT NOT NULL, cansel_flg TEXT NOT NULL DEFAULT '0')",
};

}  // namespace

Api::Api(const std::string& databasePath) : _database(databasePath) {
    // The sample units are made once, before the first request rather than during it.
    Unit::all();
    // Tables that exist are left as they are, so a file from an earlier run keeps its rows, but a
    // column changed in SCHEMA does not reach it.
    _database.transaction([this] {
        for (const char* table : SCHEMA)
            _database.run(table);
    });
}

std::optional<std::string> Api::answer(std::string_view script, std::string_view body, const std::string& baseUrl) {
    const Script* found = findRow(SCRIPTS, &Script::name, script);
    // Decided before the transaction, so an unknown name never waits for the database.
    if (!found) return std::nullopt;
    Json answer;
    try {
        // The body is parsed inside the try block, so text that does not decode, such as
        // "uuid=%FF", is also answered as a refusal.
        _database.transaction([&] { answer = found->run({_database, Form::parse(body), baseUrl}); });
    } catch (const Refusal& refusal) {
        // By now the transaction has been rolled back, so the error text goes out with none of the
        // handler's writes kept.
        answer = {{"error", refusal.what()}};
    }
    // The text is made after the lock is released, so a long list does not hold up other requests.
    return answer.dump();
}

}  // namespace mirea::server
