/*
 * Translates the form's record into the field names that the server expects. One of two tables is
 * chosen by mode, and the device model is then added to either. Split inputs such as phone numbers
 * are joined on the way.
 */
#include "screens/mypage/personalInfoFields.h"

#include "networkutil/PersonalInfoChoices.h"
#include "networkutil/ServerConnectingInfo.h"
#include "screens/forms/formTexts.h"

namespace mirea {
namespace {

// Joins the parts in the order of `keys`: "123" under `zip1` and "4567" under `zip2` become
// "123-4567".
QString hyphenated(const Record& info, form::Keys keys) {
    return form::textsOf(info, keys).join('-');
}

// The free text replaces the choice only when the choice is exactly OTHER. Text left over under
// `otherKey` after another choice was made is therefore not sent.
QString labelOrOtherText(const Record& info, std::string_view key, std::string_view otherKey) {
    return info.text(info.text(key) == PersonalInfoChoices::OTHER ? otherKey : key);
}

// The left column holds the server's names and the right the form's. The two phone numbers share
// one run of form keys: `tel1` to `tel3` make `tel`, and `tel4` to `tel6` make `keitai_tel`.
Record generalFields(const Record& info) {
    return {
        {"gyousya_mode_flg", 0},
        {"shimei", info.text("name")},
        {"furigana", info.text("kana")},
        {"zip", hyphenated(info, {"zip1", "zip2"})},
        {"address", info.text("address")},
        {"tel", hyphenated(info, {"tel1", "tel2", "tel3"})},
        {"keitai_tel", hyphenated(info, {"tel4", "tel5", "tel6"})},
        {"e_mail", info.text("mail")},
        {"age", info.text("old")},
        {"job", labelOrOtherText(info, "job", "job_etc")},
        {"income", info.text("salary")},
        {"osumai", labelOrOtherText(info, "now_home", "now_home_etc")},
        {"nyuukyo_yotei_num", info.text("family")},
        {"family_num", info.text("family_makeup")},
        {"parking_use", info.text("p_parking")},
        {"contact_us", info.text("connection")},
    };
}

// The flag is 1 here and 0 for a general user, and the associations travel as one comma-separated
// field.
Record agentFields(const Record& info) {
    return {
        {"gyousya_mode_flg", 1},
        {"gyousya_mei", info.text("gyousya_mei")},
        {"gyousya_furigana", info.text("gyousya_furigana")},
        {"tantousya", info.text("PICName")},
        {"tantousya_tel", hyphenated(info, {"PICTel1", "PICTel2", "PICTel3"})},
        {"gyousya_mail", info.text("gyousya_mail")},
        {"gyousya_address", info.text("gyousya_address")},
        {"gyousya_tel", hyphenated(info, {"officeTel1", "officeTel2", "officeTel3"})},
        {"gyousya_president", info.text("representativeName")},
        {"license_genre", info.text("license")},
        {"license_num", form::licenseNumber(info)},
        {"kamei_association", form::associations(info).join(',')},
    };
}

}  // namespace

Record adjForDataSendForServer(const Record& info, bool isCommonMode) {
    Record fields = isCommonMode ? generalFields(info) : agentFields(info);
    fields.set("model", ServerConnectingInfo::model());
    return fields;
}

}  // namespace mirea
