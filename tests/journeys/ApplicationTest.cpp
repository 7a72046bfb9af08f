/*
 * Drives the application form of a launched app as a user would and compares what the screens show
 * with what the server receives. The fixture launches the app before each test; Applicant fills,
 * confirms and sends, while ServerUser changes the same user's data behind the app's back. A reply
 * for a coming request has to be set with server.once() before the press that causes it. Data runs
 * from the form through the review to preapplil_api.php, and the tests look at all three, for
 * general users and for agents, with failures and interruptions in between.
 */
#include <QClipboard>
#include <QGuiApplication>

#include "kit/controls/Label.h"
#include "kit/controls/PickerList.h"
#include "kit/controls/TextInput.h"
#include "networkutil/UuidController.h"
#include "support/ServerUser.h"
#include "support/app/Applicant.h"
#include "support/app/Journey.h"

namespace mirea {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

constexpr auto INFO_SCRIPT = "user_data_get.php";
constexpr auto DATES_SCRIPT = "nairan_date_get.php";
constexpr auto LIST_SCRIPT = "user_yoyaku_list.php";
constexpr auto APPLY_SCRIPT = "preapplil_api.php";
// Found both as a Label and as a Scroller, so the type given to find<>() decides which of the two
// is meant.
constexpr auto MESSAGES = "common_label_alert";
// A general user's form has this note and an agent's has not, which is how the tests tell the two
// apart.
constexpr auto HEADER_NOTE = "trial_application_screen_small_label";
// Stands for a form that was really built: a load that fails with an error leaves the form's
// screen without it.
constexpr auto HEADING = "仮申込者情報入力";
/// Nothing may trim it, decode it or read it as mark-up.
constexpr auto NOTES = " 16時を希望 <b>&amp; 100%41+\n\n𠮷田宛 ";

constexpr auto FORM = ScreenList::TRIAL_APPLICATION_SCREEN;
constexpr auto REVIEW = ScreenList::TRIAL_APPLICATION_CONFIRM_SCREEN;
constexpr auto DETAIL = ScreenList::DETAIL_OF_PUSH_NORTIFICATION_SCREEN;

class Application : public Journey {
protected:
    void SetUp() override { launch(); }

    // Uses the uuid of the running app, so the server takes these posts for the same user. The app
    // is not told of them and sees their effect only when it next asks the server.
    ServerUser account() { return ServerUser(*devServer, UuidController::uuid()); }
    // Asks the server rather than naming a date, so the expected values follow the sample data.
    QString firstViewingDate() { return account().post(DATES_SCRIPT, {{"get_id", "1"}}).list().at(0).text(); }
    QString messages() { return find<Label>(MESSAGES).text(); }

    /// The first of the sample units with that `nairankanou`, other than unit 1.
    Record unitWith(const QString& nairankanou) {
        // Unit 1 is left out because openApplication() without an argument applies for that one.
        // The loop has no limit of its own, so the sample data must hold a match.
        for (int id = 2;; ++id) {
            const Record unit = account().list("user_jyuto_get.php", {{"jyuto_id", id}}).at(0);
            if (unit.text("nairankanou") == nairankanou) return unit;
        }
    }

    // Constructed before SetUp() launches the app, so it can be bound to the fixture here but used
    // only from a test's body.
    Applicant user{*this};
};

TEST_F(Application, AGeneralUserAppliesOnceAndIsRefusedASecondTime) {
    // Drops the requests of the launch, so that the list compared below holds just what opening
    // the form sends.
    server.clearRequests();
    user.openApplication();
    // The order counts: the unit, the user's data, the viewing dates and last the user's
    // applications, which decide whether a general user may apply.
    EXPECT_EQ(server.scripts(), (QStringList{"user_jyuto_get.php", INFO_SCRIPT, DATES_SCRIPT, LIST_SCRIPT}));
    EXPECT_EQ(server.last(DATES_SCRIPT).fields, (Record{{"get_id", "1"}, {"uuid", UuidController::uuid()}}));
    EXPECT_TRUE(shows(HEADER_NOTE));
    user.screenshotPage("application-empty");

    user.fillApplication();
    user.writeNotes(NOTES);
    user.screenshotPage("application-filled");
    user.confirm();
    ASSERT_EQ(screen(), REVIEW);
    user.screenshotPage("application-review");
    // The address rows stand apart from the rule above them, and keep the usual space to the street address.
    EXPECT_EQ(user.spaceBetween("ハルネ ハナコ", "ご住所"), 30 + 1 + 20);
    EXPECT_EQ(user.spaceBetween("012 - 0034", "｜住所｜"), 30);
    // Read once and used for both the review and the request, so the two are held against the same
    // date.
    const QString date = firstViewingDate();
    EXPECT_EQ(
        user.reviewRows(),
        (QStringList{
            "氏名|春音 花子",
            "ふりがな（カタカナ）|ハルネ ハナコ",
            "ご住所|｜郵便番号｜|012 - 0034",
            "｜住所｜|ハルネ県若葉市緑町1-2\n緑荘 3号室",
            "電話番号|012 - 345 - 6789",
            "携帯番号|090 - 0001 - 0002",
            "E-mailアドレス|hanako+home@example.jp|"
            "※携帯電話のメールアドレスを登録する場合は受信拒否設定解除をお願いします。",
            "年齢|34歳",
            "あなたの性別|女",
            "職業|その他（翻訳家）",
            "年収|400万円台",
            "現在お住まいの住宅|民間賃貸",
            "入居希望日|4月15日",
            "入居予定人数|2人",
            "家族構成|夫婦のみ",
            "内覧希望|希望する",
            "内覧希望日|" + date,
            "内覧希望時間帯|10:00〜",
            "駐車場の使用|使用しない",
            "連絡方法|ミレアからお客様への連絡方法を選択してください。|メール",
            QString("その他特記事項|※上記入力項目以外に、ミレアへ伝えたいことがあれば入力してください。|") + NOTES}));

    user.send();
    // The whole record is compared, so a missing or an additional field fails too. What the review
    // joins goes out in parts: "012 - 345 - 6789" as tel1 to tel3, the mobile number as tel4 to
    // tel6, "その他（翻訳家）" as job and job_etc. The numbers in the names mislead: month1 and day1 are
    // the day of moving in, month2 is the viewing date.
    EXPECT_EQ(server.last(APPLY_SCRIPT).fields, (Record{{"uuid", UuidController::uuid()},
                                                        {"get_id", "1"},
                                                        {"name", "春音 花子"},
                                                        {"kana", "ハルネ ハナコ"},
                                                        {"zip1", "012"},
                                                        {"zip2", "0034"},
                                                        {"address", "ハルネ県若葉市緑町1-2\n緑荘 3号室"},
                                                        {"tel1", "012"},
                                                        {"tel2", "345"},
                                                        {"tel3", "6789"},
                                                        {"tel4", "090"},
                                                        {"tel5", "0001"},
                                                        {"tel6", "0002"},
                                                        {"mail", "hanako+home@example.jp"},
                                                        {"mail2", "hanako+home@example.jp"},
                                                        {"old", "34"},
                                                        {"sex", "女"},
                                                        {"job", "その他"},
                                                        {"job_etc", "翻訳家"},
                                                        {"salary", "400万円台"},
                                                        {"now_home", "民間賃貸"},
                                                        {"family", "2"},
                                                        {"family_makeup", "夫婦のみ"},
                                                        {"tour", "希望する"},
                                                        {"month2", date},
                                                        {"times", "10:00〜"},
                                                        {"month1", "4"},
                                                        {"day1", "15"},
                                                        {"p_parking", "使用しない"},
                                                        {"connection", "メール"},
                                                        {"tokki", NOTES}}));
    ASSERT_EQ(screen(), ScreenList::THANKS_SCREEN);
    screenshot("application-done");
    EXPECT_TRUE(shows("custom_article_list_item_renderer"));
    // Without a back button in the footer, the review that was just sent cannot be reached again
    // that way.
    EXPECT_FALSE(shows("custom_panel_screen_footer_back_button"));
    tap("my_page_button");
    EXPECT_EQ(screen(), ScreenList::MY_PAGE_SCREEN);

    tapBack();
    tap("recommend_article_list_item_renderer");
    tap("trial_application_button");
    EXPECT_EQ(alert(), "仮申込みできません\n既に仮申込み中の物件があります。\n（Error：0005）");
    screenshot("application-refused");
    tap("OK");
    EXPECT_EQ(screen(), ScreenList::DETAIL_OF_SEARCH_RESULT_SCREEN);

    // The cancellation goes straight to the server. The app learns of it because pressing the
    // button loads the list of applications anew, so no restart is needed between the refusal and
    // the form.
    account().cancel("1");
    tap("trial_application_button");
    EXPECT_TRUE(shows(HEADING)) << "An application whose cancellation is requested does not count";
}

TEST_F(Application, AnAgentAppliesForClientsWithTheRegisteredOfficeData) {
    // Leaves a personal name on the server before the office is registered. A form that took it
    // over as the client's name would fail the check of the empty entries below.
    account().post("user_data_regist.php", {{"gyousya_mode_flg", 0}, {"shimei", "森 一郎"}});
    user.reviewAgentInfo();
    user.send();
    // A pending application for another unit, which would have a general user refused. An agent
    // may still apply, and the app does not even ask for the list.
    account().apply(unitWith("1").text("jyuto_id"));

    user.openApplication();
    EXPECT_TRUE(server.requests(LIST_SCRIPT).empty());
    EXPECT_FALSE(shows(HEADER_NOTE));
    EXPECT_EQ(user.entries(), QStringList()) << "The client's name is not the agent's";
    const QStringList office{"斡旋業者名|若葉不動産",
                             "斡旋業者名ふりがな（カタカナ）|ワカバフドウサン",
                             "担当者名|森 一郎",
                             "担当者電話番号|080-0003-0004",
                             "E-mailアドレス|mori@wakaba.example",
                             "事務所住所|ハルネ県若葉市本町4-5",
                             "事務所電話番号|012-0005-0006",
                             "代表者氏名|若葉 大樹",
                             "免許証|ハルネ県知事免許",
                             "免許証番号|(3)第12345号",
                             "加盟協会|公益社団法人全日本不動産協会\n公益社団法人ハルネ県宅地建物取引業協会"};
    // The form shows the office data as fixed rows that the agent cannot fill in here, so the
    // helper for the review reads them on this screen as well. Other rows may stand beside them,
    // hence the superset.
    EXPECT_THAT(user.reviewRows(), IsSupersetOf(office));
    user.screenshotPage("agent-application");

    user.fillAgentApplication();
    // This time is accepted only together with a note. The first confirm therefore stays on the
    // form with a message naming the time, and the second passes once the notes are written.
    user.pick("内覧希望時間帯", "15:00以降");
    user.confirm();
    EXPECT_THAT(messages(), HasText("15:00以降"));
    user.writeNotes(NOTES);
    const QStringList entered = user.entries();
    user.confirm();
    tapBack();
    EXPECT_EQ(user.entries(), entered);
    EXPECT_FALSE(shows(HEADER_NOTE));
    user.confirm();
    EXPECT_THAT(user.reviewRows(), IsSupersetOf(office));
    user.screenshotPage("agent-application-review");

    user.send();
    // The request carries less than the review shows: the office's address, its representative,
    // the licence and the associations stay out. The office number "012-0005-0006" is split into
    // g_tel1 to g_tel3.
    EXPECT_EQ(server.last(APPLY_SCRIPT).fields, (Record{{"uuid", UuidController::uuid()},
                                                        {"get_id", "1"},
                                                        {"name", "春音 花子"},
                                                        {"kana", "ハルネ ハナコ"},
                                                        {"tour", "希望する"},
                                                        {"month2", firstViewingDate()},
                                                        {"times", "15:00以降"},
                                                        {"month1", "4"},
                                                        {"day1", "15"},
                                                        {"tokki", NOTES},
                                                        {"gyo_mail", "mori@wakaba.example"},
                                                        {"g_tel1", "012"},
                                                        {"g_tel2", "0005"},
                                                        {"g_tel3", "0006"},
                                                        {"tanntousya", "森 一郎"},
                                                        {"gyousyamei", "若葉不動産"}}));
    EXPECT_EQ(screen(), ScreenList::THANKS_SCREEN);
}

TEST_F(Application, WhatWasEnteredOutlastsEveryInterruption) {
    user.openApplication();
    user.fillApplication();
    // Choosing "その他" here calls for a text of its own, which is still empty. That makes the check
    // fail with exactly one message, while the other answers stay valid.
    user.choose("現在お住まいの住宅", "その他");
    user.writeNotes(NOTES);
    QStringList entered = user.entries();
    user.confirm();
    // The messages have to come to rest before their scroll position is read; it must be at the
    // very start.
    finishAnimations();
    EXPECT_EQ(messages(), "「現在お住まいの住宅」が選択されていません。");
    EXPECT_EQ(find<Scroller>(MESSAGES).scrollPosition(), QPointF());
    EXPECT_EQ(user.entries(), entered) << "after a failed check";

    // The spaces on both sides are part of the test: they have to come back in the entries and
    // reach the server untrimmed.
    user.enter("現在お住まいの住宅", {" 友人宅 "});
    entered = user.entries();
    reactivate();
    EXPECT_EQ(user.entries(), entered) << "after a stay in the background";

    openNotification("2");
    tap("キャンセル");
    EXPECT_EQ(user.entries(), entered) << "after a notification";

    user.confirm();
    // The request still reaches the server and is recorded there; only its answer is lost. That is
    // why its fields can be read afterwards and compared with those of the second attempt.
    server.once(APPLY_SCRIPT, Reply::dropped());
    user.send();
    tap("OK");
    const Record sent = server.last(APPLY_SCRIPT).fields;
    EXPECT_EQ(sent.text("now_home_etc"), " 友人宅 ");
    // Lets the check after tapBack() prove that the form comes back with its entries without
    // loading anything.
    server.clearRequests();
    tapBack();
    EXPECT_EQ(user.entries(), entered) << "after a failed send";
    EXPECT_EQ(server.scripts(), QStringList());
    EXPECT_TRUE(shows(HEADER_NOTE));
    EXPECT_FALSE(shows(MESSAGES));

    user.confirm();
    user.send();
    EXPECT_EQ(server.last(APPLY_SCRIPT).fields, sent);
}

TEST_F(Application, OnlyASuccessLeadsToTheDoneScreen) {
    user.reviewApplication();
    const QStringList rows = user.reviewRows();
    // Each reply goes with a text its alert must contain: the server's own message or an error
    // number. The last two carry a well-formed "{}", so it is the status 500 and the broken-off
    // transfer that must make them fail, not the body.
    const std::pair<Reply, const char*> failures[] = {
        {Reply::with(R"({"error":"受付を停止しています。"})"), "受付を停止しています。"},
        {Reply::with("<html>"), "0011"},
        {Reply::with("{}", 500), "0003"},
        {Reply::cut("{}"), "0003"},
    };
    for (const auto& [reply, text] : failures) {
        server.once(APPLY_SCRIPT, reply);
        user.send();
        EXPECT_THAT(alert(), HasText(text));
        tap("OK");
        // An assertion, because the next turn presses send again and needs the review to be open.
        ASSERT_EQ(screen(), REVIEW) << text;
        EXPECT_EQ(user.reviewRows(), rows);
    }
    reactivate();
    ASSERT_EQ(screen(), REVIEW) << "The answer to another request is no success";

    device.online = false;
    user.send();
    EXPECT_THAT(alert(), HasText("0001"));
    // Has to come before the OK, which repeats the request by itself. No second send() is needed,
    // and the offline attempt never reached the server: four failures and this one make the five
    // requests counted below.
    device.online = true;
    tap("OK");
    advance(10ms);
    EXPECT_EQ(screen(), ScreenList::THANKS_SCREEN);
    EXPECT_EQ(server.requests(APPLY_SCRIPT).size(), std::size(failures) + 1);
}

TEST_F(Application, PressingSendAgainWhileItRunsFilesNothingMore) {
    user.reviewApplication();
    // The server handles the application at once, but its answer is kept back until release(), so
    // the first send is still running at the second press.
    server.once(APPLY_SCRIPT, Reply::forwarded().held());
    user.send();
    // The checks of an activation take the overlay away.
    reactivate();
    const std::size_t clicksBefore = clicks();
    user.send();
    // Shows that the second press really reached a button. Had something covered it, the single
    // request counted at the end would prove nothing.
    ASSERT_EQ(clicks(), clicksBefore + 1);
    EXPECT_EQ(screen(), REVIEW);

    server.release();
    ASSERT_TRUE(waitUntil([] { return screen() == ScreenList::THANKS_SCREEN; }));
    EXPECT_EQ(server.requests(APPLY_SCRIPT).size(), 1U);
}

TEST_F(Application, TextStillBeingComposedCounts) {
    user.openApplication();
    user.fillApplication();
    tap("その他特記事項を入力");
    type(find<TextInput>("common_mulitiline_input"), "猫が");
    // This text is still with the input method when the next button is pressed. Leaving the editor
    // must take it in, so "猫が" and "います" arrive as "猫がいます"; the name below is confirmed in the
    // same state.
    compose("います");
    screenshot("application-notes");
    tap("入力を完了する");
    user.enter("氏名", {"春音"});
    compose("はな");
    user.confirm();
    user.send();
    EXPECT_EQ(server.last(APPLY_SCRIPT).fields.text("tokki"), "猫がいます");
    EXPECT_EQ(server.last(APPLY_SCRIPT).fields.text("name"), "春音はな");
}

TEST_F(Application, ANoteOfTenThousandCharactersIsEditedWholeAtItsEnd) {
    const QString note = QString("猫が二匹います。 ").repeated(1'000).left(10'000);
    user.openApplication();
    user.fillApplication();
    tap("その他特記事項を入力");
    tap("common_mulitiline_input");
    // Pasting brings the whole text in with one key press, as typing would not.
    QGuiApplication::clipboard()->setText(note);
    pressKey(Qt::Key_V, Qt::ControlModifier);
    tap("入力を完了する");

    tap("その他特記事項を入力");
    tap("common_mulitiline_input");
    // Goes to the end of the reopened text. Two characters are then deleted and one is typed,
    // which is what chopped(2) + "!" rebuilds below.
    pressKey(Qt::Key_End, Qt::ControlModifier);
    pressKey(Qt::Key_Backspace);
    pressKey(Qt::Key_Backspace);
    type("!");
    screenshot("application-long-notes");
    tap("入力を完了する");
    user.confirm();
    user.send();
    // Compared as a plain condition, so that a failure does not print both long texts.
    EXPECT_TRUE(server.last(APPLY_SCRIPT).fields.text("tokki") == note.chopped(2) + "!");
}

TEST_F(Application, TheNotesEditorStaysThroughAWarningAndClosesWithItsScreen) {
    user.openApplication();
    user.writeNotes("猫が");
    tap("その他特記事項を入力");
    tap("common_mulitiline_input");
    compose("います");
    openNotification("2");
    tap("キャンセル");
    // Neither the warning nor a press at this point may close the editor or lose the text being
    // composed after the saved "猫が".
    tapAt({20, 20});
    EXPECT_EQ(find<TextInput>("common_mulitiline_input").text(), "猫がいます");

    advance(2s);
    openNotification("2");
    tap("物件を見に行く");
    EXPECT_EQ(screen(), DETAIL);
    // An editor left open would lie over the unit's details, since pop-ups belong to the stage and
    // not to the screen that opened them.
    EXPECT_TRUE(Stage::current().popUps().items().empty());
}

TEST_F(Application, AnswersThatDependOnAChoiceGoWithIt) {
    user.openApplication();
    user.confirm();
    finishAnimations();
    screenshot("application-messages");
    // Both references are used again after the choices below, so they rely on the form enabling
    // and disabling these controls instead of building new ones.
    TextInput& otherJob = *user.controls<TextInput>("職業").at(0);
    PickerList& date = *user.controls<PickerList>("内覧希望日").at(0);
    EXPECT_FALSE(otherJob.isEnabled() || date.isEnabled());

    user.fillApplication();
    tap(date);
    screenshot("application-dates");
    tap(firstViewingDate());
    // The letter is not taken into a field for digits, so "3a5" is sent as "35".
    user.enter("年齢（半角数字）", {"3a5"});
    user.choose("職業", "公務員");
    // Job text, date and time were all filled in before. Taking back the choices they hang on must
    // remove their keys from the request, not just disable the controls.
    user.choose("内覧希望", "希望しない");
    EXPECT_FALSE(otherJob.isEnabled() || date.isEnabled());
    user.confirm();
    EXPECT_FALSE(shows("内覧希望日"));
    user.send();
    const Record sent = server.last(APPLY_SCRIPT).fields;
    EXPECT_FALSE(sent.contains("job_etc") || sent.contains("month2") || sent.contains("times"));
    EXPECT_EQ(sent.text("old"), "35");
}

TEST_F(Application, AUnitWithoutViewingDatesAsksOnlyForTheWish) {
    // Makes the user an agent without registering any office data, so the office fields of the
    // request have nothing to carry.
    account().post("gyousya_data_regist.php", {{"gyousya_mode_flg", 1}});
    // For such a unit the form has no picker for date or time, so the wish for a viewing must pass
    // the check without them.
    const Record unit = unitWith("0");
    user.openApplication(unit.text("jyuto_id"));
    EXPECT_TRUE(all<PickerList>().empty());
    EXPECT_THAT(texts(), IsSupersetOf({unit.text("nyukyo_mess"), unit.text("nairan_form")}));
    user.enter("氏名", {"春音"});
    user.enter("ふりがな（カタカナ）", {"ハルネ"});
    user.enter("入居希望日（半角数字）", {"4", "1"});
    user.choose("内覧希望", "希望する");
    user.confirm();
    EXPECT_THAT(user.reviewRows(), Contains("入居希望日|4月1日|" + unit.text("nyukyo_mess")));
    user.screenshotPage("agent-application-review-sparse");
    user.send();
    for (const char* field : {"month2", "times", "g_tel1", "gyousyamei", "tokki"}) {
        EXPECT_EQ(server.last(APPLY_SCRIPT).fields[field], Value("")) << field;
    }
}

TEST_F(Application, ALoadThatFailsBuildsNoForm) {
    // A body of "null" brings the user back to the unit's details after the alert, whereas the
    // error replies below leave the form's screen open but empty.
    server.once(INFO_SCRIPT, Reply::with("null"));
    user.openApplication();
    EXPECT_THAT(alert(), HasText("0004"));
    tap("OK");
    ASSERT_EQ(screen(), DETAIL);

    // Follows the order of loading. As the failing script is also the last one requested, this
    // shows that the load stops at the first error.
    for (const char* script : {INFO_SCRIPT, DATES_SCRIPT, LIST_SCRIPT}) {
        server.once(script, Reply::with(R"({"error":"調整中です。"})"));
        tap("trial_application_button");
        EXPECT_EQ(alert(), "エラー\n調整中です。");
        tap("OK");
        // With no form there is nothing to check or send, so this press must have no effect.
        user.confirm();
        EXPECT_EQ(screen(), FORM);
        EXPECT_EQ(server.scripts().last(), script);
        EXPECT_FALSE(shows(HEADING) || shows(MESSAGES));
        tapBack();
    }

    // An answer that is no list of dates is not treated as an error: the form is built, with
    // nothing to pick from.
    server.once(DATES_SCRIPT, Reply::with(R"({"0":"no list"})"));
    tap("trial_application_button");
    EXPECT_TRUE(user.controls<PickerList>("内覧希望日").at(0)->dataProvider().empty());
}

}  // namespace
}  // namespace mirea
