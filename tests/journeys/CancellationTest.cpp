/*
 * Follows an application from its filing to its cancellation, as seen in the list of applications
 * and in the browsing history. The fixture launches the app and opens my page; from there a test
 * files an application through the form, puts one on the server directly or scripts the list.
 * Cancelling takes two presses, one in the list and one on the confirmation screen, and only the
 * second sends a request.
 */
#include "networkutil/UuidController.h"
#include "screens/widgets/IconLegend.h"
#include "support/ServerUser.h"
#include "support/app/Applicant.h"
#include "support/app/Journey.h"

namespace mirea {
namespace {

using testing::IsSupersetOf;

constexpr auto APPLICATION_ROW = "custom_article_list_item_renderer";
constexpr auto LIST = "trial_application_article_list";
constexpr auto SHOW_DETAIL = "物件の詳細を見る";
constexpr auto CANCEL = "仮申込みをキャンセルする";
// Differs from the button in the list only by the space at either end, so the names must match
// exactly for tap() to tell the two apart.
constexpr auto CONFIRM = " 仮申込みをキャンセルする ";
constexpr auto CANCELING = "ただいまキャンセル依頼中です";
constexpr auto APPLICATIONS_SCRIPT = "user_yoyaku_list.php";
constexpr auto CANCEL_SCRIPT = "user_yoyaku_cansel.php";

class Cancellation : public Journey {
protected:
    void SetUp() override {
        launch();
        tap("my_page_button");
    }

    void openApplications() { tap("仮申込み中物件情報"); }

    void openConfirmation() {
        // Has to come before the list is opened, as the app knows nothing of an application filed
        // past it.
        ServerUser(*devServer, UuidController::uuid()).apply("1");
        openApplications();
        screenshot("applications");
        tap(CANCEL);
    }

    /// From the review of a user's first application to the marks of its cancellation.
    void expectToFileAndCancel(Applicant& user) {
        const auto openHistory = [this] {
            chooseInMenu("物件検索へ戻る");
            tap("browsing_history_button");
        };
        const auto openList = [this] {
            tap("header_logo_button");
            tap("my_page_button");
            openApplications();
        };
        user.send();
        openHistory();
        EXPECT_TRUE(shows("あなたが予約しています"));
        openList();
        EXPECT_THAT(texts(&find(APPLICATION_ROW)), IsSupersetOf({"内覧希望時間帯：10:00〜", "入居希望日：4月15日"}));
        EXPECT_FALSE(shows(CANCELING));

        tap(CANCEL);
        tap(CONFIRM);
        openList();
        EXPECT_TRUE(shows(CANCELING));
        openHistory();
        EXPECT_TRUE(shows(CANCELING));
    }
};

TEST_F(Cancellation, AGeneralUserFindsTheApplicationAndCancelsIt) {
    Applicant user(*this);
    user.reviewApplication();
    expectToFileAndCancel(user);
}

TEST_F(Cancellation, AnAgentFindsTheApplicationAndCancelsIt) {
    Applicant user(*this);
    // SetUp() has opened my page, and the agent's registration starts from the screen before it.
    tapBack();
    user.reviewAgentInfo();
    user.send();
    user.openApplication();
    user.fillAgentApplication();
    user.confirm();
    expectToFileAndCancel(user);
}

TEST_F(Cancellation, ACancelledApplicationStaysListedWithItsButtonsCovered) {
    openConfirmation();
    screenshot("cancel-confirm");
    // Taken before the cancellation, to show that the done screen repeats the same row unchanged.
    const QStringList row = texts(&find(APPLICATION_ROW));
    tap(CONFIRM);
    EXPECT_EQ(server.last(CANCEL_SCRIPT).fields,
              (Record{{"jyuto_id", "1"}, {"get_id", "1"}, {"uuid", UuidController::uuid()}}));
    ASSERT_EQ(screen(), ScreenList::CANCEL_OF_TRIAL_APPLICATION_THANKS_SCREEN);
    screenshot("cancel-done");
    EXPECT_EQ(texts(&find(APPLICATION_ROW)), row);
    EXPECT_FALSE(shows("custom_panel_screen_footer_back_button"));

    tap("my_page_button");
    openApplications();
    screenshot("applications-canceling");
    EXPECT_TRUE(shows(CANCELING));
    // Both buttons are still there but covered. An unchanged count shows that neither press got
    // through, which the unchanged screen alone would not.
    const std::size_t clicksBefore = clicks();
    tap(SHOW_DETAIL);
    tap(CANCEL);
    EXPECT_EQ(screen(), ScreenList::LIST_OF_TRIAL_APPLICATION_SCREEN);
    EXPECT_EQ(clicks(), clicksBefore);
}

TEST_F(Cancellation, AFailedRequestCanBeSentAgain) {
    openConfirmation();
    const std::pair<Reply, const char*> failures[] = {
        {Reply::with(R"({"error": "受付時間外です。"})"), "受付時間外です。"},
        {Reply::with("done"), "Error：0011"},
        {Reply::dropped(), "Error：0003"},
    };
    for (const auto& [reply, message] : failures) {
        server.once(CANCEL_SCRIPT, reply);
        tap(CONFIRM);
        EXPECT_THAT(alert(), HasText(message));
        tap("OK");
        // The next turn needs the button of this same screen, so going on from any other would be
        // pointless.
        ASSERT_EQ(screen(), ScreenList::CANCEL_OF_TRIAL_APPLICATION_CONFIRM_SCREEN);
    }
    // An empty object is enough for a success: it parses and holds no error.
    server.once(CANCEL_SCRIPT, Reply::with("{}"));
    tap(CONFIRM);
    EXPECT_EQ(screen(), ScreenList::CANCEL_OF_TRIAL_APPLICATION_THANKS_SCREEN);
}

TEST_F(Cancellation, ASecondPressSendsNothingEvenWhenTheOverlayHasGone) {
    openConfirmation();
    server.once(CANCEL_SCRIPT, Reply::forwarded().held());
    tap(CONFIRM);
    reactivate();
    // The overlay would swallow the second press by itself. Only without it does the count of one
    // request show that the running request blocks another.
    ASSERT_EQ(overlay(), "");
    tap(CONFIRM);
    server.release();
    settle();
    EXPECT_EQ(server.requests(CANCEL_SCRIPT).size(), 1);
    EXPECT_EQ(screen(), ScreenList::CANCEL_OF_TRIAL_APPLICATION_THANKS_SCREEN);
}

TEST_F(Cancellation, ApplicationsAreListedByRentAndEachButtonHandsOnItsOwn) {
    // As texts "1000" would sort before "980", so unit 8 comes first only if rents are compared as
    // numbers. Unit 7 has nairankanou "1" and shows its nairan_date; unit 8 has "0" and shows its
    // nairan_res instead. Unit 8 also lacks cansel_flg, which must count as not cancelled.
    server.always(APPLICATIONS_SCRIPT, Reply::with(R"([
        {"jyuto_id": "7", "s_rent": "1000", "nairankanou": "1", "nairan_date": "5月1日", "nairan_res": "随時", "cansel_flg": "0"},
        {"jyuto_id": "8", "s_rent": "980", "nairankanou": "0", "nairan_date": "5月2日", "nairan_res": "改修後",
         "nairan_time": "午前", "nyukyo_date": "6月1日"}])"));
    openApplications();
    screenshot("applications-two");
    EXPECT_LE(frameOf(find(LIST)).bottom(), frameOf(find("custom_panel_screen_footer")).top());
    EXPECT_THAT(texts(&find(APPLICATION_ROW, 0)),
                IsSupersetOf({"980円", "内覧希望日：改修後", "内覧希望時間帯：午前", "入居希望日：6月1日"}));
    EXPECT_THAT(texts(&find(APPLICATION_ROW, 1)), IsSupersetOf({"1,000円", "内覧希望日：5月1日"}));
    EXPECT_FALSE(shows(CANCELING));

    // A press on the row beside its buttons must not choose a unit.
    tap("980円");
    EXPECT_FALSE(ScreenList::forDetailSCObj);
    const std::size_t clicksBefore = clicks();
    tap(SHOW_DETAIL, 0);
    EXPECT_EQ(screen(), ScreenList::DETAIL_OF_TRIAL_APPLICATION_SCREEN);
    // The chosen unit reaches the next screen through this shared variable, so it has to be the
    // one of the pressed row: 8 for the first, 7 for the second.
    EXPECT_EQ(ScreenList::forDetailSCObj->text("jyuto_id"), "8");
    EXPECT_EQ(clicks(), clicksBefore + 1);
    tapBack();
    tap(CANCEL, 1);
    EXPECT_EQ(screen(), ScreenList::CANCEL_OF_TRIAL_APPLICATION_CONFIRM_SCREEN);
    EXPECT_EQ(ScreenList::forDetailSCObj->text("jyuto_id"), "7");
}

TEST_F(Cancellation, WithoutApplicationsTheListIsEmptyAndTheLegendOpens) {
    openApplications();
    screenshot("applications-empty");
    EXPECT_THAT(texts(&find(LIST)), testing::IsEmpty());
    EXPECT_FALSE(shows("該当する物件がありません"));
    tap("custom_icon_exp_botton");
    EXPECT_EQ(all<IconLegend>().size(), 1);
}

}  // namespace
}  // namespace mirea
