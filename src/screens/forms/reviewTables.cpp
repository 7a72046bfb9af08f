#include "screens/forms/reviewTables.h"

#include "networkutil/PersonalInfoChoices.h"
#include "screens/forms/formTexts.h"
#include "screens/forms/reviewRow.h"

namespace mirea::form {
namespace {

QString number(const Record& record, Keys keys) {
    return textsOf(record, keys).join(" - ");
}

QString choiceOrOther(const Record& record, std::string_view key, std::string_view otherKey) {
    const QString label = record.text(key);
    return label == PersonalInfoChoices::OTHER ? label + "（" + record.text(otherKey) + "）" : label;
}

Table nameRows(const Record& record) {
    return {
        row("氏名", record.text("name"), {.end = End::RunsOn}),
        row("ふりがな（カタカナ）", record.text("kana")),
    };
}

/// The two reviews set the address rows apart from their neighbours each in their own way.
struct AddressSpacing {
    qreal aboveRow = RowExtras().spaceAbove;
    /// On top of the row's gap.
    qreal aboveSubCaption = 0;
    qreal belowRow = RowExtras().spaceAbove;
};

Table personRows(const Record& record, const AddressSpacing& spacing) {
    const Table details{
        row("ご住所", number(record, {"zip1", "zip2"}),
            {.before = {.text = "｜郵便番号｜", .spaceAbove = spacing.aboveSubCaption},
             .end = End::RunsOn,
             .spaceAbove = spacing.aboveRow}),
        row("｜住所｜", record.text("address"), {.spaceAbove = spacing.belowRow}),
        row("電話番号", number(record, {"tel1", "tel2", "tel3"})),
        row("携帯番号", number(record, {"tel4", "tel5", "tel6"})),
        row("E-mailアドレス", record.text("mail"), {.after = {MOBILE_MAIL_WARNING, Text::WARNING}}),
        row("年齢", record.text("old") + "歳"),
    };
    return nameRows(record) + details;
}

Table livingRows(const Record& record) {
    return {
        row("職業", choiceOrOther(record, "job", "job_etc")),
        row("年収", record.text("salary")),
        row("現在お住まいの住宅", choiceOrOther(record, "now_home", "now_home_etc")),
    };
}

Table householdRows(const Record& record) {
    return {
        row("入居予定人数", record.text("family") + "人"),
        row("家族構成", record.text("family_makeup")),
    };
}

Table preferenceRows(const Record& record) {
    return {
        row("駐車場の使用", record.text("p_parking")),
        row("連絡方法", record.text("connection"), {.before = {CONTACT_HINT}}),
    };
}

Table moveInRow(const Record& application, const Record& unit) {
    const QString date = application.text("month1") + "月" + application.text("day1") + "日";
    return {row("入居希望日", date, {.after = {unit.text("nyukyo_mess")}})};
}

Table viewingRows(const Record& application) {
    Table rows{row("内覧希望", application.text("tour"))};
    if (application.text("tour") == WANTS_VIEWING && application.contains("month2") && application.contains("times")) {
        rows << row("内覧希望日", application.text("month2"), {.end = End::RunsOn})
             << row("内覧希望時間帯", application.text("times"));
    }
    return rows;
}

Table notesRow(const Record& application) {
    return {row("その他特記事項", application.text("tokki"), {.before = {NOTES_HINT}, .spaceAboveValue = 20})};
}

/// Takes the numbers as whole texts.
Table agentRows(const Record& agent, const QString& mailWarning) {
    return {
        row("斡旋業者名", agent.text("gyousya_mei"), {.end = End::RunsOn}),
        row("斡旋業者名ふりがな（カタカナ）", agent.text("gyousya_furigana")),
        row("担当者名", agent.text("PICName")),
        row("担当者電話番号", agent.text("PICTel")),
        row("E-mailアドレス", agent.text("gyousya_mail"), {.after = {mailWarning, Text::WARNING}}),
        row("事務所住所", agent.text("gyousya_address")),
        row("事務所電話番号", agent.text("officeTel")),
        row("代表者氏名", agent.text("representativeName")),
        row("免許証", agent.text("license"), {.end = End::RunsOn}),
        row("免許証番号", agent.text("licenseNum")),
        row("加盟協会", associations(agent).join('\n')),
    };
}

}  // namespace

Table generalApplicationReview(const Record& application, const Record& unit) {
    return personRows(application, {.aboveRow = 20}) + Table{row("あなたの性別", application.text("sex"))} +
           livingRows(application) + moveInRow(application, unit) + householdRows(application) +
           viewingRows(application) + preferenceRows(application) + notesRow(application);
}

Table agentApplicationReview(const Record& application, const Record& unit) {
    return nameRows(application) + moveInRow(application, unit) + viewingRows(application) + notesRow(application) +
           registeredAgentRows(application);
}

Table personalInfoReview(const Record& info) {
    return headedRows("仮申込者情報", personRows(info, {.aboveSubCaption = 10, .belowRow = 20}) + livingRows(info) +
                                          householdRows(info) + preferenceRows(info));
}

Table agentInfoReview(const Record& info) {
    Record agent = info;
    agent.set("PICTel", number(info, {"PICTel1", "PICTel2", "PICTel3"}));
    agent.set("officeTel", number(info, {"officeTel1", "officeTel2", "officeTel3"}));
    agent.set("licenseNum", licenseNumber(info));
    return headedRows("斡旋業者情報", agentRows(agent, MOBILE_MAIL_WARNING));
}

Table registeredAgentRows(const Record& agent) {
    return agentRows(agent, {});
}

}  // namespace mirea::form
