#include "networkutil/GetPersonalInfoAdaptingUtil.h"

#include <stdexcept>

#include "networkutil/PersonalInfoChoices.h"
#include "screens/ScreenList.h"

namespace mirea {
namespace {

struct Copy {
    std::string_view formKey;
    std::string_view serverKey;
};

constexpr Copy COPIES[] = {
    {"gyousya_mode_flg", "gyousya_mode_flg"},
    {"address", "address"},
    {"mail", "e_mail"},
    {"mail2", "e_mail"},
    {"old", "age"},
    {"salary", "income"},
    {"family", "nyuukyo_yotei_num"},
    {"family_makeup", "family_num"},
    {"p_parking", "parking_use"},
    {"connection", "contact_us"},
    {"gyousya_mei", "gyousya_mei"},
    {"gyousya_furigana", "gyousya_furigana"},
    {"gyousya_address", "gyousya_address"},
    {"gyousya_mail", "gyousya_mail"},
    {"gyousya_mail2", "gyousya_mail"},
    {"representativeName", "gyousya_president"},
    {"officeTel", "gyousya_tel"},
    {"PICName", "tantousya"},
    {"PICTel", "tantousya_tel"},
    {"licenseNum", "license_num"},
    {"license", "license_genre"},
};

/// An agent applies for a client, whose name is not the registered one.
bool takesName(const Record& server, std::string_view screenId) {
    return screenId == ScreenList::EDIT_PERSONAL_INFO_TRIAL_APPLICATION_SCREEN ||
           (screenId == ScreenList::TRIAL_APPLICATION_SCREEN && !GetPersonalInfoAdaptingUtil::isAgent(server));
}

void setPieces(Record& info, std::initializer_list<std::string_view> keys, const QStringList& pieces) {
    auto piece = pieces.begin();
    for (const std::string_view key : keys) {
        if (piece != pieces.end()) info.set(key, *piece++);
    }
}

QStringList numberPieces(const QString& number) {
    return number.isEmpty() ? QStringList() : number.split('-');
}

/// The inputs take any character, so a further ")" belongs to the second part.
QStringList licensePieces(const QString& number) {
    if (number.isEmpty()) return {};
    const QString rest = number.mid(number.indexOf('(') + 1);
    const qsizetype close = rest.indexOf(')');
    return close < 0 ? QStringList{rest} : QStringList{rest.left(close), rest.mid(close + 1)};
}

/// The choice, and the free text that goes with it.
QStringList choicePieces(const QString& text, const QStringList& labels) {
    if (text.isEmpty()) return {""};
    if (labels.contains(text)) return {text, ""};
    return {PersonalInfoChoices::OTHER, text};
}

}  // namespace

Record GetPersonalInfoAdaptingUtil::adjObjectData(const Value& answer, std::string_view screenId) {
    if (!answer.isRecord()) throw std::invalid_argument("The personal information is no object");
    const Record& server = answer.record();

    Record info;
    for (const auto& [formKey, serverKey] : COPIES) {
        info.set(formKey, server[serverKey]);
    }
    if (takesName(server, screenId)) info.merge({{"name", server["shimei"]}, {"kana", server["furigana"]}});
    if (server["sex"].hasValue()) info.set("sex", server["sex"]);

    setPieces(info, {"zip1", "zip2"}, numberPieces(server.text("zip")));
    setPieces(info, {"tel1", "tel2", "tel3"}, numberPieces(server.text("tel")));
    setPieces(info, {"tel4", "tel5", "tel6"}, numberPieces(server.text("keitai_tel")));
    setPieces(info, {"officeTel1", "officeTel2", "officeTel3"}, numberPieces(server.text("gyousya_tel")));
    setPieces(info, {"PICTel1", "PICTel2", "PICTel3"}, numberPieces(server.text("tantousya_tel")));
    setPieces(info, {"licenseNum1", "licenseNum2"}, licensePieces(server.text("license_num")));
    setPieces(info, {"job", "job_etc"}, choicePieces(server.text("job"), PersonalInfoChoices::jobs()));
    setPieces(info, {"now_home", "now_home_etc"}, choicePieces(server.text("osumai"), PersonalInfoChoices::homes()));

    const auto setAssociation = [&](std::string_view key, const char* label) {
        if (server.text("kamei_association").contains(label)) info.set(key, label);
    };
    setAssociation("association1", PersonalInfoChoices::ASSOCIATION_1);
    setAssociation("association2", PersonalInfoChoices::ASSOCIATION_2);
    return info;
}

}  // namespace mirea
