/*
 * Follows the push token from the device's registration to the server, and an opened notification
 * to the unit it names. After the start a chain runs in the background: the device registers, the
 * token is saved under the user's identity, and the server is asked to check it. A step that did
 * not succeed is taken up again at the next activation, so many tests fail a step, call
 * reactivate() and count requests. The notification tests rely on exact delays on the tests' own
 * clock.
 */
#include "networkutil/UuidController.h"
#include "screens/ScreenController.h"
#include "support/app/Journey.h"

namespace mirea {
namespace {

using testing::ElementsAre;

constexpr auto SAVE = "tokun_id_save.php";
constexpr auto CHECK = "push_token_check.php";
constexpr auto VERSION_SCRIPT = "app_version_check.php";

using Push = Journey;

TEST_F(Push, TheChainRegistersSavesAndChecksTheTokenOnce) {
    server.once(SAVE, Reply::forwarded().held());
    start();
    // Drops the requests of the start itself, so that the lists below hold what the chain sends.
    server.clearRequests();
    // The chain begins 350 ms after the start: nothing is sent at 349, and the save goes out with
    // the next millisecond.
    advance(349ms);
    EXPECT_THAT(server.scripts(), ElementsAre());
    advance(1ms);
    // The save is still held here, and the user must not notice it.
    EXPECT_EQ(overlay(), "");
    server.release();
    settle();
    // After a finished chain an activation checks the version and sends no token again.
    reactivate();

    EXPECT_THAT(server.scripts(), ElementsAre(SAVE, CHECK, VERSION_SCRIPT));
    EXPECT_EQ(server.last(SAVE).fields,
              (Record{{"tokun_id", "fake-device-token"}, {"uuid", UuidController::uuid()}, {"model", "android"}}));
    EXPECT_EQ(server.last(CHECK).fields, (Record{{"tokun_id", "fake-device-token"}, {"model", "android"}}));
    EXPECT_EQ(store.getItem("tokenID"), "fake-device-token");
    EXPECT_EQ(device.push().setup()->service, "fcm");
}

TEST_F(Push, TheChainWaitsForTheUsersConsent) {
    device.push().behaviour.answer = PushService::Authorisation::Denied;
    launch();
    reactivate();
    EXPECT_TRUE(server.requests(SAVE).empty());
    device.push().setAuthorisation(PushService::Authorisation::Authorised);
    // Moves no time, but lets the change of consent be handled. A check follows a successful save,
    // so one check shows that the whole chain ran.
    advance(0ms);
    EXPECT_EQ(server.requests(CHECK).size(), 1);
}

struct SpoiltRegistration {
    const char* name;
    /// Whether the service reports at all; when it does, it reports a failure.
    bool isReported;
};

// The service either reports a failure or stays silent. Both must leave no token behind and be
// made good at the next activation.
class UnfinishedRegistration : public Journey, public testing::WithParamInterface<SpoiltRegistration> {};

TEST_P(UnfinishedRegistration, SavesNothingAndIsAskedForAgainAtTheNextActivation) {
    device.push().answersRegistration = GetParam().isReported;
    // With an empty token the service has no success to report.
    device.push().behaviour.token = "";
    launch();
    EXPECT_EQ(store.getItem("tokenID"), std::nullopt);
    EXPECT_THAT(server.requests(SAVE), testing::IsEmpty());
    EXPECT_EQ(alert() + overlay(), "");

    device.push().answersRegistration = true;
    device.push().behaviour.token = "fake-device-token";
    reactivate();
    EXPECT_EQ(server.last(SAVE).fields.text("tokun_id"), "fake-device-token");
    EXPECT_EQ(server.requests(CHECK).size(), 1);
}

INSTANTIATE_TEST_SUITE_P(, UnfinishedRegistration,
                         testing::Values(SpoiltRegistration{"Failed", true}, SpoiltRegistration{"Unreported", false}),
                         [](const auto& test) { return test.param.name; });

TEST_F(Push, ATokenThatComesBeforeTheIdentityIsSavedAtTheNextActivation) {
    // The identity is held back so that the token arrives first. It is stored on the device at
    // once, but a save needs the identity as well and therefore waits.
    server.once("uuid_check.php", Reply::forwarded().held());
    launch();
    EXPECT_EQ(store.getItem("tokenID"), "fake-device-token");
    server.release();
    settle();
    EXPECT_EQ(screen(), ScreenList::TOP_SCREEN);
    // The arrival of the identity does not trigger the save; the activation below does.
    EXPECT_THAT(server.requests(SAVE), testing::IsEmpty());

    reactivate();
    ASSERT_EQ(server.requests(SAVE).size(), 1);
    EXPECT_EQ(server.last(SAVE).fields.text("uuid"), UuidController::uuid());
    EXPECT_EQ(server.requests(CHECK).size(), 1);
}

TEST_F(Push, ADeviceWithoutPushIsNotSetUp) {
    device.push().behaviour.isSupported = false;
    launch();
    EXPECT_FALSE(device.push().setup());
    EXPECT_TRUE(server.requests(SAVE).empty());
}

TEST_F(Push, AFailedSaveIsSilentAndIsRepeatedAtEachActivation) {
    start();
    // Goes offline before the chain's 350 ms are over, so its first save fails without reaching
    // the server.
    device.online = false;
    advance(1s);
    EXPECT_EQ(alert(), "");
    device.online = true;
    // An "error" that is empty still counts as a failure, as does an answer that is no object.
    // After each of them the check is left out.
    for (const Reply& failure : {Reply::with(R"({"error": ""})"), Reply::with("<html>"), Reply::dropped()}) {
        server.clearRequests();
        server.once(SAVE, failure);
        reactivate();
        EXPECT_THAT(server.scripts(), ElementsAre(VERSION_SCRIPT, SAVE));
        EXPECT_EQ(alert() + overlay(), "");
    }
    // An "error" of null counts as success, so the chain goes on to the check.
    server.once(SAVE, Reply::with(R"({"error": null})"));
    reactivate();
    EXPECT_EQ(server.requests(CHECK).size(), 1);
}

TEST_F(Push, AFailedCheckIsRepeatedAtEachActivation) {
    // This refusal is read despite the text around it and raises no alert, though the check is
    // still repeated later. An unreadable or dropped answer does raise one and suspends the app.
    server.once(CHECK, Reply::with(R"(x {"result": "regist_error", "error": "ignored"} y)"));
    launch();
    EXPECT_EQ(alert() + overlay(), "");
    for (const auto& [failure, code] : {std::pair(Reply::with("?"), "0010"), std::pair(Reply::dropped(), "0003")}) {
        server.once(CHECK, failure);
        reactivate();
        EXPECT_THAT(alert(), HasText(code));
        tap("OK");
        EXPECT_EQ(overlay(), SUSPENDED);
    }
    // The first activation succeeds and the second has nothing left to do. That makes four checks:
    // one at the launch, two in the loop and one here. The save had succeeded and is not repeated.
    reactivate();
    reactivate();
    EXPECT_EQ(overlay(), "");
    EXPECT_EQ(server.requests(SAVE).size(), 1);
    EXPECT_EQ(server.requests(CHECK).size(), 4);
}

TEST(PushPayload, NamesAUnitOrIsIgnored) {
    using Target = PushNotificationTarget;
    // On Android the inner payload is a JSON text inside a JSON string, so its quotes must be
    // escaped: {'jyuto_id': '7'} is written with \" in place of each single quote.
    const auto android = [](QString inner) {
        return R"({"data": {"com.nifcloud.mbaas.Data": ")" + inner.replace('\'', R"(\")") + R"("}})";
    };
    // Each case gives the platform, the payload and the expected target, empty for an ignored one.
    // A numeric id becomes text, so 12 gives "12". On iOS a missing body gives an empty text, but
    // on Android it makes the payload ignored.
    const std::tuple<bool, QString, std::optional<Target>> cases[] = {
        {true, R"({"jyuto_id": 12, "aps": {"alert": {"body": "新着"}}})", Target{"12", "新着"}},
        {true, R"({"jyuto_id": "12", "aps": {"alert": {}}})", Target{"12", ""}},
        {true, R"({"jyuto_id": "12", "aps": {"alert": "新着"}})", {}},
        {true, R"({"jyuto_id": "undefined", "aps": {"alert": {}}})", {}},
        {true, "{", {}},
        {false, android("{'jyuto_id': '7', 'body': '新着'}"), Target{"7", "新着"}},
        {false, android("{'jyuto_id': '7'}"), {}},
        {false, android("{'jyuto_id': null, 'body': '新着'}"), {}},
        {false, R"({"data": {"com.nifcloud.mbaas.Data": {"jyuto_id": "7", "body": "新着"}}})", {}},
    };
    for (const auto& [isIos, payload, target] : cases) {
        EXPECT_EQ(Target::fromPayload(payload, isIos), target) << payload.toStdString();
    }
}

TEST_F(Push, AnOpenedNotificationLeadsToItsUnitAndSilencesOthersForTwoSeconds) {
    launch();
    tap("my_page_button");
    server.clearRequests();
    device.push().openNotification(notificationPayload("3", "新着"), false);
    // The page changes 200 ms after the opening, not a millisecond earlier.
    advance(199ms);
    EXPECT_EQ(screen(), ScreenList::MY_PAGE_SCREEN);
    advance(1ms);
    EXPECT_EQ(screen(), ScreenList::DETAIL_OF_PUSH_NORTIFICATION_SCREEN);
    // The top page lies beneath the opened unit but is not loaded for it.
    EXPECT_TRUE(server.requests("osusume_data_get.php").empty());

    // 199, 1 and 1799 ms add up to 1999 since the first opening, so "4" is still ignored; the next
    // millisecond completes the two seconds and "5" gets through.
    advance(1799ms);
    openNotification("4");
    EXPECT_EQ(ScreenList::fromPushNotificationObj->jyuto_id, "3");
    advance(1ms);
    openNotification("5");
    EXPECT_EQ(ScreenList::fromPushNotificationObj->jyuto_id, "5");
    // Back leads to the top page, not to "3" or to the page that was open before.
    tapBack();
    EXPECT_EQ(screen(), ScreenList::TOP_SCREEN);
}

TEST_F(Push, OnADataEntryScreenANotificationAsksFirst) {
    launch();
    chooseInMenu("個人情報を編集する");
    openNotification("3", "空室が出ました");
    EXPECT_THAT(alert(), HasText("空室が出ました\n現在入力中のデータはまだ保存されていません。"));
    screenshot("alert-notification");
    tap("キャンセル");
    EXPECT_EQ(screen(), ScreenList::EDIT_PERSONAL_INFO_TRIAL_APPLICATION_SCREEN);
    // Waits out the two seconds of silence that the first notification began, or the second would
    // be ignored.
    advance(2s);
    openNotification("3");
    tap("物件を見に行く");
    EXPECT_EQ(screen(), ScreenList::DETAIL_OF_PUSH_NORTIFICATION_SCREEN);
}

TEST_F(Push, ANotificationOpenedDuringTheGateOpensOverAnUnloadedTopPage) {
    // Has to be set before the launch, as it stands for the notification that started the app. It
    // waits until the version has passed.
    device.push().setLaunchNotification(notificationPayload("3", "新着"));
    server.once(VERSION_SCRIPT, Reply::forwarded().held());
    launch();
    server.release();
    settle();
    EXPECT_EQ(screen(), ScreenList::DETAIL_OF_PUSH_NORTIFICATION_SCREEN);
    EXPECT_TRUE(server.requests("osusume_data_get.php").empty());
    tapBack();
    EXPECT_TRUE(shows("article_search_button"));
}

}  // namespace

}  // namespace mirea
