/*
 * Drives the app from its splash to the top page against a scripted server, on a clock the tests
 * move themselves. A start asks for an identity unless one is stored, has the identity checked,
 * then the version, and after that loads the top page. Replies are queued per script with once()
 * before the step that requests them, and a held reply pauses the start so that the state in
 * between can be looked at. The later tests follow failures, the alerts they raise, and what a
 * return to the app does about them.
 */
#include "Root.h"
#include "networkutil/HistoryContoller.h"
#include "networkutil/UuidController.h"
#include "support/ServerUser.h"
#include "support/app/Journey.h"
#include "theme/builtInFile.h"

namespace mirea {
namespace {

using testing::ElementsAre;

constexpr auto IDENTITY = "uuid_check.php";
constexpr auto IDENTITY_CHECK = "uuid_abnormality_check.php";
constexpr auto VERSION_CHECK = "app_version_check.php";

using Gate = Journey;

/// Whether the stage looks as the splash picture does, but for a few pixels.
bool showsSplash(AppDriver& app) {
    // The viewport is in device-independent units while copy() counts physical pixels, hence the
    // scaling by the ratio. At a ratio of 2, a viewport at (0, 10) of 360 by 640 is cut out at (0,
    // 20) as 720 by 1280.
    const QImage window = app.grab();
    const QRectF viewport = Stage::viewportIn(window.deviceIndependentSize());
    const qreal ratio = window.devicePixelRatio();
    const QImage shown = window.copy(QRectF(viewport.topLeft() * ratio, viewport.size() * ratio).toRect())
                             .convertToFormat(QImage::Format_RGB32);
    const char* picture = Stage::current().pixelsPerUnit() > 1 ? "splash.png" : "splash-small.png";
    const QImage splash = QImage::fromData(builtInFile(picture))
                              .scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_RGB32);
    // A pixel differs when its grey value is more than 24 of 255 away, which lets the smoothing of
    // the scaled picture pass. Fewer than one pixel in a hundred may differ: for 360 by 640 the
    // limit is 2304, and 2304 differing pixels already fail. An empty stage gives 0 < 0, so it
    // never counts as the splash.
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            differing += std::abs(qGray(shown.pixel(x, y)) - qGray(splash.pixel(x, y))) > 24;
        }
    }
    return differing < shown.width() * shown.height() / 100;
}

TEST_F(Gate, TheFirstStartShowsTheSplashFetchesAnIdentityAndOpensTheTopPage) {
    // Both replies are held, so the start stops twice: the first release lets the identity through
    // and the second the version.
    server.once(IDENTITY, Reply::forwarded().held());
    server.once(VERSION_CHECK, Reply::forwarded().held());
    open();
    screenshot("start-splash");
    start();
    EXPECT_EQ(overlay(), LOADING);
    screenshot("start-loading");
    server.release();
    settle();
    // The identity has passed its check, and the overlay stays while the version is checked.
    EXPECT_EQ(server.scripts().last(), VERSION_CHECK);
    EXPECT_EQ(overlay(), LOADING);
    EXPECT_EQ(screen(), "");
    server.release();
    settle();

    EXPECT_EQ(screen(), "top_screen");
    EXPECT_EQ(overlay(), "");
    EXPECT_THAT(server.scripts(),
                ElementsAre(IDENTITY, IDENTITY_CHECK, VERSION_CHECK, "osusume_data_get.php", "news_data_get.php"));
    EXPECT_EQ(server.last(IDENTITY).fields, (Record{{"uu_id", "getUUID"}}));
    // The store keeps the identity as raw bytes, while requests carry it as hex digits.
    EXPECT_EQ(server.last(IDENTITY_CHECK).fields, (Record{{"uu_id", store.getItem("uuid")->toHex().data()}}));
    EXPECT_EQ(server.last(VERSION_CHECK).fields, (Record{{"model", "android"}}));
    EXPECT_EQ(server.last(VERSION_CHECK).headers.text("pragma"), "no-cache");
}

TEST_F(Gate, ALaterStartUsesTheStoredIdentity) {
    const ServerUser user(*devServer);
    // The identity has to be stored before start(), or the start would request a new one. The
    // server's hex text is decoded first because the store holds bytes.
    store.setItem("uuid", QByteArray::fromHex(user.uuid().toLatin1()));
    Settings::current().platform = Settings::IOS;
    start();
    EXPECT_THAT(server.scripts().mid(0, 2), ElementsAre(IDENTITY_CHECK, VERSION_CHECK));
    EXPECT_EQ(server.last(VERSION_CHECK).fields.text("model"), "IOS");
    EXPECT_EQ(server.last("news_data_get.php").fields.text("uuid"), user.uuid());
}

TEST_F(Gate, AnIdentityIsReadFromTheFirstObjectAndKeptAsBytes) {
    // Text around the object is passed over, and the digits may be of either case: "00FFa1"
    // becomes the three bytes 00 ff a1 and is sent back in lower case.
    server.once(IDENTITY, Reply::with(R"(Notice: x {"uuid": "00FFa1"} trailing })"));
    // The check passes although the value is false, so what counts is that the key is there.
    server.once(IDENTITY_CHECK, Reply::with(R"({"OK": false})"));
    start();
    // The length is given because the array starts with a zero byte, where a plain C string would
    // end.
    EXPECT_EQ(store.getItem("uuid"), QByteArray("\x00\xff\xa1", 3));
    EXPECT_EQ(server.last(IDENTITY_CHECK).fields.text("uu_id"), "00ffa1");
    EXPECT_EQ(screen(), "top_screen");
}

// One way for a step of the start to fail, with the alert and the overlay expected before the
// alert is closed.
struct Failure {
    const char* name;
    const char* script;
    Reply reply;
    /// A part of the alert's text; "" for no alert.
    const char* alert;
    const char* overlay;
};

class GateFailure : public Journey, public testing::WithParamInterface<Failure> {};

TEST_P(GateFailure, EndsTheGate) {
    const Failure& failure = GetParam();
    server.once(failure.script, failure.reply);
    start();
    EXPECT_THAT(alert(), HasText(failure.alert));
    EXPECT_EQ(overlay(), failure.overlay);
    // An expected alert of "" has no button to tap.
    if (*failure.alert) tap("OK");
    // With no overlay the splash has to be still in view, and with one it has to be covered.
    EXPECT_EQ(showsSplash(*this), std::string_view(failure.overlay).empty());

    reactivate();
    EXPECT_EQ(alert(), "");
    EXPECT_EQ(screen(), "");
    // A failed start stays ended: coming back to the app neither repeats the request nor opens a
    // screen.
    EXPECT_EQ(server.requests(failure.script).size(), 1);
    // The string_view makes this compare the text and not two pointers. An identity is missing
    // just when its own request failed; failures of the later steps leave it in place.
    EXPECT_EQ(UuidController::uuid().isEmpty(), failure.script == std::string_view(IDENTITY));
}

constexpr auto SUSPENDED = AppDriver::SUSPENDED;

// The part after "/" in each test's name comes from the name field, so names must be unique and
// hold only letters, digits and underscores. The cases also mark how the steps differ: the
// identity's answer may have text around it, while the version's answer fails with 0011 for the
// same. An "error" that is empty raises no alert, yet still suspends the app.
INSTANTIATE_TEST_SUITE_P(
    , GateFailure,
    testing::ValuesIn(std::vector<Failure>{
        {"IdentityRefused", IDENTITY, Reply::with(R"({"error": "発行できません"})"), "エラー\n発行できません", ""},
        {"IdentityNested", IDENTITY, Reply::with(R"({"a": {}, "uuid": "00"})"), "0011", SUSPENDED},
        {"IdentityOdd", IDENTITY, Reply::with(R"({"uuid": "abc"})"), "0011", SUSPENDED},
        {"IdentityNotHex", IDENTITY, Reply::with(R"({"uuid": "12-4"})"), "0011", SUSPENDED},
        {"IdentityDropped", IDENTITY, Reply::dropped(), "0003", SUSPENDED},
        {"CheckSaysNeither", IDENTITY_CHECK, Reply::with(R"({"ok": 1})"), "", AppDriver::LOADING},
        {"CheckWithoutObject", IDENTITY_CHECK, Reply::with("[]"), "0011", SUSPENDED},
        {"CheckFails", IDENTITY_CHECK, Reply::with("{}", 500), "0003", SUSPENDED},
        {"VersionMaintenance", VERSION_CHECK, Reply::with(R"({"error": "点検中です", "ver": "2.0.27"})"),
         "エラー\n点検中です", SUSPENDED},
        {"VersionEmptyError", VERSION_CHECK, Reply::with(R"({"error": ""})"), "", SUSPENDED},
        {"VersionWithTrailingText", VERSION_CHECK, Reply::with(R"({"ver": "2.0.27"} x)"), "0011", SUSPENDED},
        {"VersionCut", VERSION_CHECK, Reply::cut(R"({"ver": "2.0.27"})"), "0003", SUSPENDED},
    }),
    [](const auto& test) { return test.param.name; });

TEST_F(Gate, WithoutANetworkTheRequestIsRepeatedAsOftenAsTheUserAsks) {
    device.online = false;
    start();
    EXPECT_EQ(alert(), "通信エラー\n電波の良い所で再度お試しください。\n（Error：0001）");
    EXPECT_EQ(overlay(), "");
    screenshot("alert-offline");
    tap("OK");
    // The repeated request waits 10 ms after the tap: at 9 ms no alert is back, and the tenth
    // brings the second failure, which is why the device goes online only after it.
    advance(9ms);
    EXPECT_EQ(alert(), "");
    advance(1ms);
    device.online = true;
    tap("OK");
    advance(10ms);
    EXPECT_EQ(screen(), "top_screen");
    EXPECT_EQ(server.requests(IDENTITY).size(), 1);
    // Stops the test here if the count is wrong, since the next line reads the first sound by
    // index.
    ASSERT_EQ(clicks(), 2);
    EXPECT_EQ(device.sounds[0].volume, 0.5);
}

TEST_F(Gate, ARejectedIdentityLeadsOnlyToTheResetOfAllData) {
    store.setItem("uuid", "unknown to the server");
    store.setItem("history", "1,2");
    launch();
    EXPECT_THAT(alert(), HasText("（Error：0009）"));
    EXPECT_EQ(overlay(), LOADING);
    screenshot("alert-identity-rejected");
    tap("データ初期化に関する説明");
    screenshot("alert-data-reset");
    // Going back and in again shows that the explanation can be left without resetting anything.
    tap("戻る");
    tap("データ初期化に関する説明");
    tap("データ初期化");

    EXPECT_EQ(screen(), "top_screen");
    EXPECT_EQ(HistoryContoller::getInstance().history(), "");
    EXPECT_EQ(store.getItem("tokenID"), std::nullopt);
    // The reset has dropped the saved push token too, so the next activation saves it again, now
    // under the new identity.
    reactivate();
    EXPECT_EQ(server.last("tokun_id_save.php").fields.text("uuid"), UuidController::uuid());
}

TEST_F(Gate, AVersionOnNeitherListAsksForAnUpdateUntilAnActivationFindsItListed) {
    // The first two answers mention 2.0.27 without listing it: inside a longer string, with a
    // trailing blank, or in an object within an array. The third has it as an element of its own,
    // which ends the requests for an update.
    server.once(VERSION_CHECK, Reply::with(R"({"ver": "2.0.26, 2.0.27", "applying_ver": "2.0.27 "})"));
    server.once(VERSION_CHECK, Reply::with(R"([{"ver": "2.0.27"}])"));
    server.once(VERSION_CHECK, Reply::with(R"({"ver": null, "applying_ver": ["2.1.0", "2.0.27"]})"));
    start();
    screenshot("alert-update");
    for (const char* store : {"Google Play", "App Store"}) {
        EXPECT_THAT(alert(), HasText(store));
        EXPECT_EQ(screen(), "");
        tap("アップデートする");
        // Switched after the tap, so that the first pass opens the Android address and the second
        // the iOS one.
        Settings::current().platform = Settings::IOS;
        reactivate();
    }
    EXPECT_THAT(device.openedUrls,
                ElementsAre(QUrl(Settings::current().androidStoreUrl), QUrl(Settings::current().iosStoreUrl)));
    EXPECT_EQ(screen(), "top_screen");
    EXPECT_EQ(server.requests(VERSION_CHECK).size(), 3);
}

TEST_F(Gate, ActivationsCheckTheVersionAtMostOnceASecondAndAFailureCoversTheScreensUntilTheNext) {
    launch();
    server.clearRequests();
    server.once(VERSION_CHECK, Reply::dropped());
    // The first activation sends the check and the one 999 ms later does not, so a single request
    // is recorded.
    device.activate();
    advance(999ms);
    device.activate();
    settle();
    EXPECT_THAT(server.scripts(), ElementsAre(VERSION_CHECK));
    tap("OK");
    screenshot("start-suspended");
    // The overlay swallows this tap; after the next successful check the same tap opens the page.
    tap("my_page_button");
    EXPECT_EQ(screen(), "top_screen");

    reactivate();
    tap("my_page_button");
    EXPECT_EQ(screen(), "my_page_screen");
}

}  // namespace

}  // namespace mirea
