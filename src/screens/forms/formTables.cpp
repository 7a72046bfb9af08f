#include "screens/forms/formTables.h"

#include "networkutil/PersonalInfoChoices.h"
#include "screens/forms/formTexts.h"
#include "screens/forms/reviewTables.h"
#include "utils/takesViewingDate.h"

namespace mirea::form {
namespace {

constexpr const char* APPLICANT_HEADING = "仮申込者情報入力";

Input digits(std::string_view key) {
    return {key, Input::Kind::Digits, 150};
}

/// The parts of one number, with a hyphen between each two.
Row number(Keys keys) {
    Row row;
    for (const std::string_view key : keys) {
        if (!row.cells.empty()) row.cells.emplace_back(Text{"-"});
        row.cells.emplace_back(digits(key));
    }
    return row;
}

Block choiceOrOther(const QString& caption, std::string_view key, QStringList labels, std::string_view otherKey) {
    const Condition isOther{key, PersonalInfoChoices::OTHER};
    return {{Text{caption}, Choice{key, labels << isOther.label}, Input{.key = otherKey, .enabledBy = isOther}}};
}

// What several forms ask

Table nameFields() {
    return {
        {{Text{"氏名"}, Input{"name"}}, End::RunsOn},
        {{Text{"ふりがな（カタカナ）"}, Input{"kana"}}},
    };
}

Table mailFields(std::string_view key, std::string_view confirmationKey, const QString& warning = {}) {
    return {
        {{Text{"E-mailアドレス"}, Input{key}}, End::RunsOn},
        {{Text{"E-mailアドレス（確認用）"}, Input{confirmationKey}, Text{warning, Text::WARNING}}},
    };
}

Table personFields() {
    const Table addressAndTelephones{
        {{Text{"ご住所"}, Text{"｜郵便番号｜（半角数字）"}, number({"zip1", "zip2"})}, End::RunsOn},
        {{Text{"｜住所｜"}, Input{"address", Input::Kind::Lines}}},
        {{Text{"電話番号（半角数字）"}, number({"tel1", "tel2", "tel3"})}},
        {{Text{"携帯番号（半角数字）"}, number({"tel4", "tel5", "tel6"})}},
    };
    const Table age{{{Text{"年齢（半角数字）"}, Row{{digits("old"), Text{"歳"}}}}}};
    return nameFields() + addressAndTelephones + mailFields("mail", "mail2", MOBILE_MAIL_WARNING) + age;
}

Table livingFields() {
    const QStringList incomes{"200万円未満", "200万円台", "300万円台", "400万円台",
                              "500万円台",   "600万円台", "700万円台", "800万円以上"};
    return {
        choiceOrOther("職業", "job", PersonalInfoChoices::jobs(), "job_etc"),
        {{Text{"年収"}, Choice{"salary", incomes}}},
        choiceOrOther("現在お住まいの住宅", "now_home", PersonalInfoChoices::homes(), "now_home_etc"),
    };
}

Table householdFields() {
    const QStringList makeUps{"夫婦子供", "夫婦のみ", "結婚予定", "父子（母子）", "単身", "2世帯以上同居"};
    return {
        {{Text{"入居予定人数（半角数字）"}, Row{{digits("family"), Text{"人"}}}}},
        {{Text{"家族構成"}, Choice{"family_makeup", makeUps}}},
    };
}

Table preferenceFields() {
    return {
        {{Text{"駐車場の使用"}, Choice{"p_parking", {"使用する", "使用しない"}}}},
        {{Text{"連絡方法"}, Text{CONTACT_HINT}, Choice{"connection", {"メール", "電話"}}}},
    };
}

Table moveInField(const Record& unit) {
    const Row date{{digits("month1"), Text{"月"}, digits("day1"), Text{"日"}}};
    return {{{Text{"入居希望日（半角数字）"}, date, Text{unit.text("nyukyo_mess")}}}};
}

Table viewingFields(const Record& unit, const QStringList& dates) {
    const Block wish{{Text{"内覧希望"}, Choice{"tour", {WANTS_VIEWING, "希望しない"}}, Text{unit.text("nairan_form")}}};
    if (!takesViewingDate(unit)) return {wish};

    const Condition isWanted{"tour", WANTS_VIEWING};
    const QStringList slots{"10:00〜", "11:00〜", "12:00〜", "13:00〜", "14:00〜", "15:00〜", LATE_SLOT};
    return {
        wish,
        {{Text{"内覧希望日"}, Picker{"month2", "trial_application_screen_picker_list", dates, isWanted}}, End::RunsOn},
        {{Text{"内覧希望時間帯"}, Picker{"times", "trial_application_screen_picker_list_time", slots, isWanted}}},
    };
}

Table notesField() {
    return {{{Notes{"tokki"}}}};
}

}  // namespace

Table generalApplicationForm(const Record& unit, const QStringList& viewingDates) {
    const Table sex{{{Text{"あなたの性別"}, Choice{"sex", {"男", "女"}}}}};
    return heading(APPLICANT_HEADING) + personFields() + sex + livingFields() + moveInField(unit) + householdFields() +
           viewingFields(unit, viewingDates) + preferenceFields() + notesField();
}

Table agentApplicationForm(const Record& unit, const QStringList& viewingDates, const Record& agent) {
    return heading(APPLICANT_HEADING) + nameFields() + moveInField(unit) + viewingFields(unit, viewingDates) +
           notesField() + registeredAgentRows(agent);
}

Table personalInfoForm() {
    return heading(APPLICANT_HEADING) + personFields() + livingFields() + householdFields() + preferenceFields();
}

Table agentInfoForm() {
    const Table names{
        {{Text{"斡旋業者名"}, Input{"gyousya_mei"}}, End::RunsOn},
        {{Text{"斡旋業者名ふりがな（カタカナ）"}, Input{"gyousya_furigana"}}},
        {{Text{"担当者名"}, Input{"PICName"}}},
        {{Text{"担当者電話番号（半角数字）"}, number({"PICTel1", "PICTel2", "PICTel3"})}},
    };
    const Row license{
        {Text{"("}, Input{.key = "licenseNum1", .width = 130}, Text{")"}, Input{.key = "licenseNum2", .width = 360}}};
    const Table office{
        {{Text{"事務所住所"}, Input{"gyousya_address", Input::Kind::Lines}}},
        {{Text{"事務所電話番号（半角数字）"}, number({"officeTel1", "officeTel2", "officeTel3"})}},
        {{Text{"代表者氏名"}, Input{"representativeName"}}},
        {{Text{"免許証番号"}, Choice{"license", {"国交交通大臣免許", "ハルネ県知事免許"}}, license}},
        {{Text{"加盟協会"}, Tick{"association1", PersonalInfoChoices::ASSOCIATION_1},
          Tick{"association2", PersonalInfoChoices::ASSOCIATION_2}}},
    };
    return heading("斡旋業者情報入力") + names + mailFields("gyousya_mail", "gyousya_mail2") + office;
}

}  // namespace mirea::form
