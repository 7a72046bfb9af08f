/*
 * Records provisional applications in the `applications` table and reports who holds a unit.
 * `apply` checks the form, then the vacancy, and writes only when both pass. `claimOn` turns the
 * row of a unit into the caller's view of it, which `checkVacancy`, `cancel` and `markedUnits`
 * share. Cancelling sets a flag and keeps the row, so the unit stays closed to other users, while
 * its applicant may apply for it again.
 */
#include "api/applications.h"

#include <QDate>
#include <QLocale>

#include "api/Refusal.h"
#include "sample/unitRecord.h"

namespace mirea::server::applications {
namespace {

// Both are offsets from today and both ends count: 3 to 12 spans ten days, of which one or two are
// Wednesdays, so eight or nine are offered.
constexpr int FIRST_VIEWING_DAY = 3;
constexpr int LAST_VIEWING_DAY = 12;
// The form gives a month and a day without a year. A leap year lets 29 February pass.
constexpr int LEAP_YEAR = 2000;

/// Who has applied for a unit, as one user sees it.
struct Claim {
    // `mine` and `others` are never true together, and `cancelling` is true only along with
    // `mine`.
    bool mine = false;
    bool others = false;
    bool cancelling = false;
};

// Reads the first row alone, so it counts on one row per unit. Another user's row gives `others`
// even when its cancellation has been requested. A unit taken from the start also gives `others`,
// unless the caller holds the row.
Claim claimOn(const Unit& unit, const Call& call) {
    const std::string user = call.user();
    const auto rows = call.database.run("SELECT uuid, cansel_flg FROM applications WHERE unit = ?", {unit.id});
    const bool mine = !rows.empty() && rows[0][0] == user;
    return {.mine = mine,
            .others = !mine && (unit.takenFromTheStart || !rows.empty()),
            .cancelling = mine && rows[0][1] == "1"};
}

/// The days open for a viewing, from `firstDay` days after today. The offices close on Wednesdays.
std::vector<std::string> openDays(int firstDay) {
    std::vector<std::string> days;
    const QDate today = QDate::currentDate();
    for (int offset = firstDay; offset <= LAST_VIEWING_DAY; ++offset) {
        const QDate day = today.addDays(offset);
        if (day.dayOfWeek() == Qt::Wednesday) continue;
        // `viewingDates` sends this text and `checkViewing` compares `month2` with it, so both
        // depend on the exact format. The fixed locale keeps the weekday Japanese on any host.
        days.push_back(QLocale(QLocale::Japanese).toString(day, u"M月d日（ddd）").toStdString());
    }
    return days;
}

// `oneOf` stands first in the condition, so the value of `tour` is looked at even for a unit that
// takes no viewing date.
void checkViewing(const Form& form, const Unit& unit) {
    if (form.oneOf("tour", {"希望する", "希望しない"}) != "希望する" || !unit.takesViewingDate) return;
    // A day more than is offered, for a form that was opened before midnight.
    const auto days = openDays(FIRST_VIEWING_DAY - 1);
    // A form opened on the 10th offers the 13th as its first day. Sent on the 11th, it still
    // passes, because the list now starts two days ahead, on the 13th.
    if (std::ranges::find(days, form.text("month2")) == days.end()) {
        throw Refusal("ご希望の日は内覧を受け付けていません。\n別の日をお選びください。");
    }
    form.required("times");
}

/// Empty when the form names no day of the calendar.
std::string moveInDate(const Form& form) {
    // Text that is no number becomes 0, which is no month or day. Such a date, like month 2 with
    // day 30, is invalid and prints as empty text.
    const auto number = [&](const char* key) { return QString::fromStdString(form.text(key)).toInt(); };
    return QDate(LEAP_YEAR, number("month1"), number("day1")).toString(u"M月d日").toStdString();
}

void checkForm(const Form& form, const Unit& unit, bool agent) {
    form.required("name");
    form.required("kana");
    if (!agent) form.required("mail");
    form.oneOf("sex", {"", "男", "女"});
    if (moveInDate(form).empty()) throw Refusal("入居希望日が正しくありません。");
    checkViewing(form, unit);
}

void checkVacancy(const Call& call, const Unit& unit, bool agent) {
    const Claim claim = claimOn(unit, call);
    if (claim.others) throw Refusal("この物件は、他のお客様が仮申込み中です。");
    // An applicant whose cancellation is pending gets past this line and may apply for the same
    // unit again.
    if (claim.mine && !claim.cancelling) throw Refusal("この物件は、既に仮申込み済みです。");
    const auto standing =
        call.database.run("SELECT 1 FROM applications WHERE uuid = ? AND cansel_flg = '0'", {call.user()});
    // A user who is no agent may hold one application at a time across all units. Those with a
    // requested cancellation do not count, as the query takes only flag '0'.
    if (!agent && !standing.empty()) throw Refusal("既に仮申込み中の物件があります。");
}

Json applicationRecord(const Unit& unit, const Form& form, const std::string& baseUrl) {
    Json record = unitRecord(unit, baseUrl);
    const bool viewing = form.text("tour") == "希望する";
    record["nairan_date"] = viewing ? form.text("month2") : "希望しない";
    record["nairan_time"] = viewing && form.has("times") ? form.text("times") : "指定なし";
    record["nyukyo_date"] = moveInDate(form);
    return record;
}

}  // namespace

Json viewingDates(const Call& call) {
    call.user();
    return call.unit().takesViewingDate ? Json(openDays(FIRST_VIEWING_DAY)) : Json::array();
}

Json apply(const Call& call) {
    const bool agent = call.profile().text("gyousya_mode_flg") == "t";
    const Unit& unit = call.unit();
    checkForm(call.form, unit, agent);
    checkVacancy(call, unit, agent);
    // The whole form is stored as JSON, from which `list` later rebuilds its records. `cansel_flg`
    // is not named, so the new row starts with the default of that column.
    call.database.run("REPLACE INTO applications (unit, uuid, form) VALUES (?, ?, ?)",
                      {unit.id, call.user(), Json(call.form.fields()).dump()});
    // The registration does not ask for it, so an application is the only place to learn it.
    if (call.form.has("sex")) call.updateProfile({{"sex", call.form.text("sex")}});
    return Call::done();
}

Json list(const Call& call) {
    Json records = Json::array();
    for (const auto& row : call.database.run(
             "SELECT unit, form, cansel_flg FROM applications WHERE uuid = ? ORDER BY rowid", {call.user()})) {
        const Unit* unit = Unit::find(row[0]);
        if (!unit) continue;  // The database may be older than the sample data.
        records.push_back(applicationRecord(*unit, Form(Json::parse(row[1]).get<Form::Fields>()), call.baseUrl));
        records.back()["cansel_flg"] = row[2];
    }
    return records;
}

Json cancel(const Call& call) {
    const Unit& unit = call.unit();
    call.form.oneOf("jyuto_id", {unit.id});
    // The claim stays `mine` after a cancellation, so a repeated request succeeds and sets the
    // same flag again.
    if (!claimOn(unit, call).mine) throw Refusal("この物件の仮申込みが見つかりません。");
    // The statement names no user. The check above has established that the row is the caller's.
    call.database.run("UPDATE applications SET cansel_flg = '1' WHERE unit = ?", {unit.id});
    return Call::done();
}

Json markedUnits(const Call& call) {
    call.user();
    Json records = Json::array();
    for (const std::string& id : call.form.list("jyuto_id")) {
        const Unit* unit = Unit::find(id);
        // Unknown ids are passed over, so the answer can be shorter than the list in the form.
        if (!unit) continue;
        const Claim claim = claimOn(*unit, call);
        Json& record = records.emplace_back(unitRecord(*unit, call.baseUrl));
        record["my_yoyaku"] = claim.mine ? "1" : "0";
        record["other_yoyaku"] = claim.others ? "1" : "0";
        record["cansel_flg"] = claim.cancelling ? "1" : "0";
    }
    return records;
}

}  // namespace mirea::server::applications
