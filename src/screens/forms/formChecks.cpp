#include "screens/forms/formChecks.h"

#include "networkutil/PersonalInfoChoices.h"
#include "screens/forms/formTexts.h"
#include "utils/takesViewingDate.h"

namespace mirea::form {
namespace {

bool hasAll(const Record& answers, Keys keys) {
    return !textsOf(answers, keys).contains(QString());
}

QStringList unless(bool passes, const QString& message) {
    return passes ? QStringList() : QStringList{message};
}

QStringList entered(const Record& answers, const QString& subject, Keys keys) {
    return unless(hasAll(answers, keys), "「" + subject + "」が入力されていません。");
}

QStringList chosen(const Record& answers, const QString& subject, std::string_view key) {
    return unless(hasAll(answers, {key}), "「" + subject + "」が選択されていません。");
}

QStringList chosenOrOther(const Record& answers, const QString& subject, std::string_view key,
                          std::string_view otherKey) {
    return chosen(answers, subject, answers.text(key) == PersonalInfoChoices::OTHER ? otherKey : key);
}

QStringList checkName(const Record& answers) {
    return entered(answers, "氏名", {"name"}) + entered(answers, "ふりがな", {"kana"});
}

QStringList checkTelephones(const Record& answers) {
    return unless(hasAll(answers, {"tel1", "tel2", "tel3"}) || hasAll(answers, {"tel4", "tel5", "tel6"}),
                  "「電話番号」「携帯電話番号」のどちらかを入力してください。");
}

QStringList checkMail(const Record& answers, std::string_view key, std::string_view confirmationKey) {
    const QStringList missing =
        entered(answers, "メールアドレス", {key}) + entered(answers, "メールアドレス（確認用）", {confirmationKey});
    if (!missing.isEmpty()) return missing;
    return unless(answers.text(key) == answers.text(confirmationKey), "「メールアドレス」が一致していません。");
}

QStringList checkOptionalMail(const Record& answers, std::string_view key, std::string_view confirmationKey) {
    if (answers.text(key).isEmpty() && answers.text(confirmationKey).isEmpty()) return {};
    return checkMail(answers, key, confirmationKey);
}

QStringList checkMoveIn(const Record& answers) {
    return entered(answers, "入居希望月", {"month1"}) + entered(answers, "入居希望日", {"day1"});
}

bool needsViewingDate(const Record& answers, const Record& unit) {
    return takesViewingDate(unit) && answers.text("tour") == WANTS_VIEWING;
}

QStringList checkViewing(const Record& answers, const Record& unit) {
    if (!needsViewingDate(answers, unit)) return chosen(answers, "内覧希望", "tour");
    return chosen(answers, "内覧希望日", "month2") + chosen(answers, "内覧希望時間帯", "times");
}

QStringList checkNotes(const Record& answers, const Record& unit) {
    const bool isLate = needsViewingDate(answers, unit) && answers.text("times") == LATE_SLOT;
    return unless(!isLate || hasAll(answers, {"tokki"}),
                  "「内覧希望時間帯」で15:00以降を選択される場合は、その他特記事項へご記入ください。");
}

}  // namespace

QStringList checkCommonInputData(const Record& answers, const Record& unit) {
    QStringList messages = checkName(answers);
    messages << entered(answers, "郵便番号", {"zip1", "zip2"});
    messages << entered(answers, "住所", {"address"});
    messages << checkTelephones(answers);
    messages << checkMail(answers, "mail", "mail2");
    messages << entered(answers, "年齢", {"old"});
    messages << chosen(answers, "性別", "sex");
    messages << chosenOrOther(answers, "職業", "job", "job_etc");
    messages << chosen(answers, "年収", "salary");
    messages << chosenOrOther(answers, "現在お住まいの住宅", "now_home", "now_home_etc");
    messages << checkMoveIn(answers);
    messages << entered(answers, "入居予定人数", {"family"});
    messages << chosen(answers, "家族構成", "family_makeup");
    messages << checkViewing(answers, unit);
    messages << chosen(answers, "駐車場の使用", "p_parking");
    messages << chosen(answers, "連絡方法", "connection");
    messages << checkNotes(answers, unit);
    return messages;
}

QStringList checkTraderInputData(const Record& answers, const Record& unit) {
    return checkName(answers) + checkMoveIn(answers) + checkViewing(answers, unit) + checkNotes(answers, unit);
}

QStringList checkCommonModeInputData(const Record& answers) {
    return checkOptionalMail(answers, "mail", "mail2");
}

QStringList checkTraderModeInputData(const Record& answers) {
    return checkOptionalMail(answers, "gyousya_mail", "gyousya_mail2");
}

}  // namespace mirea::form
