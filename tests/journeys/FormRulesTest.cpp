/*
 * Tests the rules behind the forms on plain records. The first part gives answers to the form
 * checks and compares the complete list of messages, so their order and number count as well. The
 * second part feeds records as the server may hold them to the adapter that turns them into form
 * entries.
 */
#include <gmock/gmock.h>

#include "networkutil/GetPersonalInfoAdaptingUtil.h"
#include "screens/ScreenList.h"
#include "screens/forms/formChecks.h"
#include "support/Printers.h"

namespace mirea {
namespace {

constexpr auto NO_MAIL = "「メールアドレス」が入力されていません。";
constexpr auto NO_CONFIRMATION = "「メールアドレス（確認用）」が入力されていません。";
constexpr auto MAILS_DIFFER = "「メールアドレス」が一致していません。";
constexpr auto NO_TELEPHONE = "「電話番号」「携帯電話番号」のどちらかを入力してください。";

// Passes the check for general users as it stands. The wish for a viewing is set to "希望する", so
// date and time are required; the mobile number and the notes are left out, which the cases below
// build on.
Record validApplication() {
    Record answers{{"tour", "希望する"}};
    for (const char* key : {"name", "kana",   "zip1",          "zip2",   "address", "tel1",      "tel2",      "tel3",
                            "mail", "mail2",  "old",           "sex",    "job",     "salary",    "now_home",  "month1",
                            "day1", "family", "family_makeup", "month2", "times",   "p_parking", "connection"}) {
        answers.set(key, "1");
    }
    return answers;
}

TEST(FormChecks, AnUntouchedApplicationGetsEveryMessageInTheOrderOfTheForm) {
    // Date and time of the viewing are not asked for here, as they matter only once a viewing is
    // wished for.
    EXPECT_EQ(form::checkCommonInputData({}, {}),
              (QStringList{"「氏名」が入力されていません。", "「ふりがな」が入力されていません。",
                           "「郵便番号」が入力されていません。", "「住所」が入力されていません。", NO_TELEPHONE,
                           NO_MAIL, NO_CONFIRMATION, "「年齢」が入力されていません。", "「性別」が選択されていません。",
                           "「職業」が選択されていません。", "「年収」が選択されていません。",
                           "「現在お住まいの住宅」が選択されていません。", "「入居希望月」が入力されていません。",
                           "「入居希望日」が入力されていません。", "「入居予定人数」が入力されていません。",
                           "「家族構成」が選択されていません。", "「内覧希望」が選択されていません。",
                           "「駐車場の使用」が選択されていません。", "「連絡方法」が選択されていません。"}));
    EXPECT_EQ(form::checkTraderInputData({}, {}),
              (QStringList{"「氏名」が入力されていません。", "「ふりがな」が入力されていません。",
                           "「入居希望月」が入力されていません。", "「入居希望日」が入力されていません。",
                           "「内覧希望」が選択されていません。"}));
}

TEST(FormChecks, RulesThatLookAtSeveralAnswers) {
    struct Case {
        Record changes;
        QStringList messages;
    };
    // One complete telephone number is enough: without tel3 the first is incomplete, which tel4 to
    // tel6 together make up for, but tel6 alone does not. Addresses are compared with regard to
    // case. A time of "15:00以降" needs a note, and a single space counts as one.
    const Case cases[] = {
        {{{"zip2", ""}}, {"「郵便番号」が入力されていません。"}},
        {{{"tel3", ""}, {"tel4", "1"}, {"tel5", "1"}, {"tel6", "1"}}, {}},
        {{{"tel3", ""}, {"tel6", "1"}}, {NO_TELEPHONE}},
        {{{"mail", "a@b"}, {"mail2", "A@b"}}, {MAILS_DIFFER}},
        {{{"job", "その他"}}, {"「職業」が選択されていません。"}},
        {{{"month2", ""}, {"times", ""}},
         {"「内覧希望日」が選択されていません。", "「内覧希望時間帯」が選択されていません。"}},
        {{{"times", "15:00以降"}, {"connection", ""}},
         {"「連絡方法」が選択されていません。",
          "「内覧希望時間帯」で15:00以降を選択される場合は、その他特記事項へご記入ください。"}},
        {{{"times", "15:00以降"}, {"tokki", " "}}, {}},
    };
    for (const auto& [changes, messages] : cases) {
        // Built anew for each case, so that no change carries over to the next.
        Record answers = validApplication();
        answers.merge(changes);
        EXPECT_EQ(form::checkCommonInputData(answers, {}), messages) << testing::PrintToString(changes);
    }
}

TEST(FormChecks, ThePersonalInformationNeedsOnlyAnEqualPairOfAddresses) {
    // Leaving both addresses empty is allowed here; filling in only one is not.
    EXPECT_EQ(form::checkCommonModeInputData({}), QStringList());
    EXPECT_EQ(form::checkCommonModeInputData({{"mail2", "a@b"}}), QStringList{NO_MAIL});
    EXPECT_EQ(form::checkTraderModeInputData({{"gyousya_mail", "a@b"}, {"gyousya_mail2", "A@b"}}),
              QStringList{MAILS_DIFFER});
}

TEST(PersonalInfoAdapter, TakesValuesThatTheAppDidNotWrite) {
    struct Case {
        Record server;
        /// An absent value stands for a key that must not be set.
        Record expected;
    };
    // Numbers are split at the hyphens: "0120034" has none and goes whole into zip1, and the
    // fourth piece of "01-02-03-04" is dropped, since tel4 belongs to another number. A home
    // outside the known choices becomes "その他" with its text in now_home_etc. Associations go by
    // name and not by position, so the known one fills association2 although it comes after an
    // unknown one.
    const Case cases[] = {
        {{}, {{"job", ""}, {"job_etc", {}}, {"zip1", {}}, {"licenseNum1", {}}, {"sex", {}}, {"association1", {}}}},
        {{{"kamei_association", nullptr}, {"sex", nullptr}, {"osumai", nullptr}, {"tel", ""}},
         {{"association1", {}}, {"association2", {}}, {"sex", {}}, {"now_home", ""}, {"tel1", {}}}},
        {{{"zip", "0120034"}, {"tel", "01-02-03-04"}},
         {{"zip1", "0120034"}, {"zip2", {}}, {"tel3", "03"}, {"tel4", {}}}},
        {{{"license_num", "12345"}, {"sex", "男"}}, {{"licenseNum1", "12345"}, {"licenseNum2", {}}, {"sex", "男"}}},
        {{{"license_num", "知事(3)45"}}, {{"licenseNum1", "3"}, {"licenseNum2", "45"}, {"licenseNum", "知事(3)45"}}},
        {{{"license_num", "(3)第45号(更新)"}}, {{"licenseNum1", "3"}, {"licenseNum2", "第45号(更新)"}}},
        {{{"job", "会社員"}, {"osumai", "友人宅"}},
         {{"job", "会社員"}, {"job_etc", ""}, {"now_home", "その他"}, {"now_home_etc", "友人宅"}}},
        {{{"kamei_association", "別の協会,公益社団法人ハルネ県宅地建物取引業協会,"}},
         {{"association1", {}}, {"association2", "公益社団法人ハルネ県宅地建物取引業協会"}}},
    };
    for (const auto& [server, expected] : cases) {
        const Record info = GetPersonalInfoAdaptingUtil::adjObjectData(server, ScreenList::TRIAL_APPLICATION_SCREEN);
        for (const auto& [key, value] : expected) {
            EXPECT_EQ(info[key], value) << key << " of " << testing::PrintToString(server);
            // Keeps a key that is not set apart from one set to empty text, which the comparison
            // of values might not show.
            EXPECT_EQ(info.contains(key), !value.isAbsent()) << key;
        }
    }
}

}  // namespace
}  // namespace mirea
