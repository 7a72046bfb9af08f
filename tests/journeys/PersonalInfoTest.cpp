/*
 * Registers personal data through the form, its review and the send, then checks the fields the
 * server received and what the form shows when it is opened again. The registration lives on the
 * server under the user's identity, in a general and an agent variant, and it also prefills the
 * application form and sets that form's mode. Texts too long for the controls are planted on the
 * server directly, since the form would refuse them. The remaining tests cover switching between
 * the two modes and loads that fail.
 */
#include "kit/controls/Label.h"
#include "networkutil/UuidController.h"
#include "support/ServerUser.h"
#include "support/app/Applicant.h"
#include "support/app/Journey.h"

namespace mirea {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

constexpr auto INFO_GET_SCRIPT = "user_data_get.php";
constexpr auto GENERAL_SCRIPT = "user_data_regist.php";
constexpr auto AGENT_SCRIPT = "gyousya_data_regist.php";
constexpr auto GENERAL_MODE = "一般利用者向け";
constexpr auto AGENT_MODE = "斡旋業者向け";
constexpr auto INFO_MESSAGES = "common_label_alert";

constexpr auto INFO_FORM = ScreenList::EDIT_PERSONAL_INFO_TRIAL_APPLICATION_SCREEN;
constexpr auto INFO_REVIEW = ScreenList::EDIT_PERSONAL_INFO_FOR_TRIAL_APPLICATION_CONFIRM_SCREEN;
constexpr auto DONE = ScreenList::EDIT_PERSONAL_INFO_FOR_TRIAL_APPLICATION_THANKS_SCREEN;

class PersonalInfo : public Journey {
protected:
    /// Launches the app and registers a general user through it, then changes the name and the address of that
    /// registration on the server, past what the form would let through. Gives what is registered.
    Record registerLongTexts(const QString& name, const QString& address) {
        // The launch has to come first, as it obtains the identity under which the form and the
        // direct post below both register.
        launch();
        user.openPersonalInfo();
        user.fillPersonalInfo();
        user.confirm();
        user.send();
        // Starting from what the form itself sent keeps the other fields valid, so the two long
        // texts are the only change.
        Record registered = server.last(GENERAL_SCRIPT).fields;
        registered.merge({{"address", address}, {"shimei", name}});
        ServerUser(*devServer, UuidController::uuid()).post(GENERAL_SCRIPT, registered);
        return registered;
    }

    // Drives the forms through this very journey, so it shares its app, server and clock.
    Applicant user{*this};
};

TEST_F(PersonalInfo, AGeneralUsersRegistrationComesBackUnchangedAndPrefillsAnApplication) {
    launch();
    user.openPersonalInfo();
    user.fillPersonalInfo();
    // Taken before the review, as the standard for both the reopened form and the application.
    const QStringList entered = user.entries();
    user.screenshotPage("personal-info");
    user.confirm();
    EXPECT_THAT(user.reviewRows(), IsSupersetOf<QString>({"仮申込者情報", "氏名|春音 花子", "職業|その他（翻訳家）"}));
    user.screenshotPage("personal-info-review");
    // Unlike an application's, the postcode keeps the usual space to the rule above it and closes up to the street.
    EXPECT_EQ(user.spaceBetween("ハルネ ハナコ", "ご住所"), 30 + 1 + 30);
    EXPECT_EQ(user.spaceBetween("012 - 0034", "｜住所｜"), 20);
    user.send();
    // Comparing the whole record also catches a field too many. The sent values differ from the
    // review's: the postcode loses its blanks, "012 - 0034" against "012-0034", and the job is the
    // typed text without the "その他" around it.
    EXPECT_EQ(server.last(GENERAL_SCRIPT).fields, (Record{{"uuid", UuidController::uuid()},
                                                          {"gyousya_mode_flg", "0"},
                                                          {"model", "android"},
                                                          {"shimei", "春音 花子"},
                                                          {"furigana", "ハルネ ハナコ"},
                                                          {"zip", "012-0034"},
                                                          {"address", "ハルネ県若葉市緑町1-2\n緑荘 3号室"},
                                                          {"tel", "012-345-6789"},
                                                          {"keitai_tel", "090-0001-0002"},
                                                          {"e_mail", "hanako+home@example.jp"},
                                                          {"age", "34"},
                                                          {"job", "翻訳家"},
                                                          {"income", "400万円台"},
                                                          {"osumai", "民間賃貸"},
                                                          {"nyuukyo_yotei_num", "2"},
                                                          {"family_num", "夫婦のみ"},
                                                          {"parking_use", "使用しない"},
                                                          {"contact_us", "メール"}}));
    ASSERT_EQ(screen(), DONE);
    screenshot("personal-info-done");

    user.openPersonalInfo();
    EXPECT_EQ(user.entries(), entered);
    tapBack();
    user.openApplication();
    EXPECT_EQ(user.entries(), entered);
}

TEST_F(PersonalInfo, ARegistrationTooLongToShowWholeGoesBackWholeFromBothForms) {
    // Longer than a label draws, and longer than an input edits.
    const QString address = QString("長").repeated(10'005);
    const QString name = QString("名").repeated(100'000);
    const Record registered = registerLongTexts(name, address);

    user.openPersonalInfo();
    user.confirm();
    user.send();
    // EXPECT_TRUE on a comparison keeps a failure from printing a hundred thousand characters, as
    // EXPECT_EQ would.
    EXPECT_TRUE(server.last(GENERAL_SCRIPT).fields == registered);

    user.openApplication();
    // The registration has no sex, moving date or viewing time to prefill, so these are entered
    // before the application can be confirmed.
    user.choose("あなたの性別", "女");
    user.enter("入居希望日（半角数字）", {"4", "15"});
    user.askForViewing("10:00〜");
    user.confirm();
    user.send();
    const Record applied = server.last("preapplil_api.php").fields;
    EXPECT_TRUE(applied.text("address") == address);
    // The application sends the name as "name", where the registration calls it "shimei".
    EXPECT_TRUE(applied.text("name") == name);
}

TEST_F(PersonalInfo, KeysTypedIntoARegistrationTooLongToEditWholeLandWhereTheyAreTyped) {
    const QString name = QString("名").repeated(50'000);
    const QString address = QString("長").repeated(50'000);
    registerLongTexts(name, address);

    user.openPersonalInfo();
    // One line, and several.
    for (const auto& [caption, toStart] : {std::pair("氏名", Qt::NoModifier), {"｜住所｜", Qt::ControlModifier}}) {
        tap(*user.controls<TextInput>(caption).at(0));
        pressKey(Qt::Key_Home, toStart);
        type("xyz");
        // The undo takes back "xyz" as a whole and leaves the cursor at the start, so the "w"
        // typed next comes first: "名名…" ends up as "w名名…".
        pressKey(Qt::Key_Z, Qt::ControlModifier);
        type("w");
    }
    user.confirm();
    user.send();
    EXPECT_TRUE(server.last(GENERAL_SCRIPT).fields.text("shimei") == "w" + name);
    EXPECT_TRUE(server.last(GENERAL_SCRIPT).fields.text("address") == "w" + address);
}

TEST_F(PersonalInfo, BackspacesAtTheEndOfARegistrationTooLongToShowWholeTakeItsLastCharacters) {
    const QString name = QString("名前").repeated(30'000);
    // The text ends in a blank on purpose. Of "…住所 " two backspaces must take the blank and "所";
    // if the blank were lost on the way, they would take "住所" instead. Both texts are 60,000
    // characters long.
    const QString address = QString("住所 ").repeated(20'000);
    registerLongTexts(name, address);

    user.openPersonalInfo();
    for (const auto& [caption, toEnd] : {std::pair("氏名", Qt::NoModifier), {"｜住所｜", Qt::ControlModifier}}) {
        tap(*user.controls<TextInput>(caption).at(0));
        pressKey(Qt::Key_End, toEnd);
        pressKey(Qt::Key_Backspace);
        pressKey(Qt::Key_Backspace);
    }
    user.confirm();
    user.send();
    EXPECT_TRUE(server.last(GENERAL_SCRIPT).fields.text("shimei") == name.chopped(2));
    EXPECT_TRUE(server.last(GENERAL_SCRIPT).fields.text("address") == address.chopped(2));
}

TEST_F(PersonalInfo, AnAgentsRegistrationComesBackUnchangedAndInItsMode) {
    launch();
    // The platform is read when the form is sent, so a change after the launch still shows up as
    // the model "IOS".
    Settings::current().platform = Settings::IOS;
    user.openPersonalInfo();
    user.fillAgentInfo();
    const QStringList entered = user.entries();
    user.screenshotPage("agent-info");
    user.confirm();
    EXPECT_THAT(user.reviewRows(),
                IsSupersetOf<QString>({"斡旋業者情報", "担当者電話番号|080 - 0003 - 0004",
                                       "事務所電話番号|012 - 0005 - 0006", "免許証番号|(3)第12345号"}));
    user.screenshotPage("agent-info-review");
    user.send();
    // The mode flag is "1" here and "0" for a general user. The two associations travel in one
    // field, joined by a comma.
    EXPECT_EQ(server.last(AGENT_SCRIPT).fields,
              (Record{{"uuid", UuidController::uuid()},
                      {"gyousya_mode_flg", "1"},
                      {"model", "IOS"},
                      {"gyousya_mei", "若葉不動産"},
                      {"gyousya_furigana", "ワカバフドウサン"},
                      {"tantousya", "森 一郎"},
                      {"tantousya_tel", "080-0003-0004"},
                      {"gyousya_mail", "mori@wakaba.example"},
                      {"gyousya_address", "ハルネ県若葉市本町4-5"},
                      {"gyousya_tel", "012-0005-0006"},
                      {"gyousya_president", "若葉 大樹"},
                      {"license_genre", "ハルネ県知事免許"},
                      {"license_num", "(3)第12345号"},
                      {"kamei_association", "公益社団法人全日本不動産協会,公益社団法人ハルネ県宅地建物取引業協会"}}));

    user.openPersonalInfo();
    EXPECT_EQ(user.entries(), entered);
    // The association is already chosen, so this tap takes it away and the other one remains.
    tap("公益社団法人全日本不動産協会");
    user.confirm();
    user.send();
    EXPECT_EQ(server.last(AGENT_SCRIPT).fields.text("kamei_association"), "公益社団法人ハルネ県宅地建物取引業協会");
}

TEST_F(PersonalInfo, AnEarlierRunsRegistrationSetsTheModeOfAnApplicationUntilTheNextOne) {
    // Both registrations belong to one identity. The agent's is posted last and therefore sets the
    // mode, while the general one is kept and reappears further down.
    const ServerUser earlier(*devServer);
    earlier.post(GENERAL_SCRIPT, {{"gyousya_mode_flg", 0}, {"shimei", "森 一郎"}});
    earlier.post(AGENT_SCRIPT, {{"gyousya_mode_flg", 1}, {"gyousya_mei", "若葉不動産"}});
    store.setItem("uuid", QByteArray::fromHex(earlier.uuid().toLatin1()));
    launch();
    user.openApplication();
    EXPECT_THAT(user.reviewRows(), Contains("斡旋業者名|若葉不動産"));

    chooseInMenu("個人情報を編集する");
    // Empty inputs are not among the entries, so a registration of one field gives a list of one.
    EXPECT_EQ(user.entries(), QStringList{"若葉不動産"});
    tap(GENERAL_MODE);
    user.confirm();
    user.send();
    // The general registration just sent is now the latest, so the application turns to that mode
    // and shows the name posted at the beginning.
    user.openApplication();
    EXPECT_FALSE(shows("斡旋業者名"));
    EXPECT_EQ(user.entries(), QStringList{"森 一郎"});
}

TEST_F(PersonalInfo, EachModeKeepsItsEntriesAndOnlyTheShownOneIsChecked) {
    launch();
    user.openPersonalInfo();
    // Fills the address but not its repetition, which is what the message further down complains
    // about.
    user.enter("E-mailアドレス", {"a@example.jp"});
    user.confirm();
    finishAnimations();
    screenshot("personal-info-message");
    tap(AGENT_MODE);
    EXPECT_FALSE(shows(INFO_MESSAGES));
    user.enter("斡旋業者名", {"若葉"});
    // The composed text has to join the "若葉" already in the input, and to outlast the mode
    // changes, the review and the way back.
    compose("ふどうさん");
    tap(GENERAL_MODE);
    // The message belongs to the general mode: it was hidden in the agent mode and returns with
    // the entries.
    EXPECT_EQ(find<Label>(INFO_MESSAGES).text(), "「メールアドレス（確認用）」が入力されていません。");
    EXPECT_EQ(user.entries(), QStringList{"a@example.jp"});

    tap(AGENT_MODE);
    user.confirm();
    // A refused send leaves the user on the review, from where the form can still be reached with
    // its entries.
    server.once(AGENT_SCRIPT, Reply::with(R"({"error":"調整中です。"})"));
    user.send();
    tap("OK");
    ASSERT_EQ(screen(), INFO_REVIEW);
    const Record sent = server.last(AGENT_SCRIPT).fields;
    // Numbers are put together from several inputs, so empty ones leave just the separators: two
    // hyphens for the telephone and a pair of brackets for the licence.
    EXPECT_EQ((QStringList{sent.text("gyousya_tel"), sent.text("license_num")}), (QStringList{"--", "()"}));
    tapBack();
    EXPECT_EQ(user.entries(), QStringList{"若葉ふどうさん"});
    // One load for the whole test: neither a mode change nor the return from the review fetches
    // the registration again, which would replace the entries.
    EXPECT_EQ(server.requests(INFO_GET_SCRIPT).size(), 1U);
}

TEST_F(PersonalInfo, ALoadThatFailsBuildsNoFormThatCouldOverwriteTheRegistration) {
    launch();
    // An array is no registration and raises 0004. An empty form here could be sent and would
    // replace what the server holds.
    server.once(INFO_GET_SCRIPT, Reply::with("[]"));
    user.openPersonalInfo();
    EXPECT_THAT(alert(), HasText("0004"));
    tap("OK");

    server.once(INFO_GET_SCRIPT, Reply::with(R"({"error":"調整中です。"})"));
    tap("仮申込み用条件登録");
    tap("OK");
    // There is no form to confirm, so the tap must leave the screen as it is.
    user.confirm();
    EXPECT_EQ(screen(), INFO_FORM);
    EXPECT_FALSE(shows(GENERAL_MODE));
}

}  // namespace
}  // namespace mirea
