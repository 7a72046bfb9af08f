/*
 * Turns the form's answers into the application under review, and that into the fields of the
 * request. A general user's application is sent under its own keys, while an agent's is cut down
 * and renamed by a table. Both kinds have their viewing keys put in order first.
 */
#include "screens/application/applicationRecord.h"

namespace mirea {
namespace {

// What an agent's application takes over from the kept record, replacing any answer under the same
// key.
constexpr std::string_view AGENT_KEYS[] = {"gyousya_mei",  "gyousya_furigana", "PICName",    "PICTel",
                                           "gyousya_mail", "gyousya_address",  "officeTel",  "representativeName",
                                           "license",      "licenseNum",       "officeTel1", "officeTel2",
                                           "officeTel3"};

struct AgentField {
    std::string_view name;
    std::string_view key;
};

// The request's name stands first and the record's key second, so the text under "PICName" goes
// out as "tanntousya". A key without an entry here is not sent.
constexpr AgentField AGENT_FIELDS[] = {
    {"name", "name"},
    {"kana", "kana"},
    {"tour", "tour"},
    {"month2", "month2"},
    {"times", "times"},
    {"month1", "month1"},
    {"day1", "day1"},
    {"tokki", "tokki"},
    {"gyo_mail", "gyousya_mail"},
    {"g_tel1", "officeTel1"},
    {"g_tel2", "officeTel2"},
    {"g_tel3", "officeTel3"},
    {"tanntousya", "PICName"},
    {"gyousyamei", "gyousya_mei"},
};

/// A picker without a choice leaves its key out, and a form without pickers holds both keys empty.
Record withViewingKeys(Record answers) {
    // With month2 "3" and times "", month2 stays and times is removed. With neither key present,
    // both are added as "".
    for (const std::string_view key : {"month2", "times"}) {
        if (!answers.contains(key)) {
            answers.set(key, "");
        } else if (answers.text(key).isEmpty()) {
            answers.remove(key);
        }
    }
    return answers;
}

Record agentFields(const Record& application) {
    Record fields;
    for (const auto& [name, key] : AGENT_FIELDS) {
        // A key that withViewingKeys() removed stays out of the request and is not sent as an
        // empty text.
        if (application.contains(key)) fields.set(name, application.text(key));
    }
    return fields;
}

}  // namespace

Record setCommonModeConfirmData(const Record& answers) {
    Record application = withViewingKeys(answers);
    // An empty answer under these keys is left out of the record altogether.
    for (const std::string_view key : {"job_etc", "now_home_etc"}) {
        if (application.text(key).isEmpty()) application.remove(key);
    }
    return application;
}

Record setTraderModeConfirmData(const Record& answers, const Record& kept) {
    Record application = withViewingKeys(answers);
    for (const std::string_view key : AGENT_KEYS) {
        application.set(key, kept[key]);
    }
    // Unlike the keys above, these are set only if the kept record has them.
    for (const std::string_view key : {"association1", "association2"}) {
        if (kept.contains(key)) application.set(key, kept[key]);
    }
    return application;
}

Record adjForTrialApplicationDataSendForServer(const Record& application, const Record& unit, bool isCommonMode) {
    Record fields = isCommonMode ? application : agentFields(application);
    // Set last, so the unit's id replaces any get_id that the application already holds.
    fields.set("get_id", unit.text("jyuto_id"));
    return fields;
}

}  // namespace mirea
