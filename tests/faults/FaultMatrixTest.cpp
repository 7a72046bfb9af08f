/*
 * Puts each request of the app through every fault and checks what the user is left with. A Site
 * holds the script, the way to it and the alert due for each kind of fault; the Faults fixture
 * brings the fault about, closes the alert and counts the requests. Its four suites cover the
 * start, an activation, the loading of a screen and the sending of a form. In each, provoke must
 * come first, as it clears the log that the later checks count in, and expectAlert then restores
 * the network. One app lives through all the faults, so every round has to leave it fit for the
 * next.
 */
#include "Root.h"
#include "faults/Fault.h"
#include "kit/controls/Button.h"
#include "kit/controls/PickerList.h"
#include "networkutil/PushNotificationController.h"
#include "networkutil/UuidController.h"
#include "support/ServerUser.h"
#include "support/WarningWatch.h"
#include "support/app/Applicant.h"
#include "support/app/Journey.h"

namespace mirea {
namespace {

/// What the alert says, for each kind of fault. NONE: there is no alert.
using Alerts = std::array<std::string_view, Fault::KINDS>;

// An empty view, which is what the checks look for.
constexpr std::string_view NONE;
// The beginning of the text that the refusing reply repeats, so finding it shows that the server's
// own words reached the alert.
constexpr std::string_view TEXT = "長いお知らせ";
constexpr std::string_view UPDATE = "新しいバージョン";

// clang-format off
//                               Broken  Unreadable  Null  WrongShape  WronglyTyped  Nested  Many  Long  Refused  Offline
constexpr Alerts IDENTIFYING    {"0003", "0011", "0011", "0011", "0011", "0011", "0011", "0011", TEXT,   "0001"};
// The alert 0009 is followed by a further choice, which expectAlert takes.
constexpr Alerts VERIFYING      {"0003", "0011", "0011", "0011", NONE,   "0011", NONE,   NONE,   "0009", "0001"};
constexpr Alerts VERSIONING     {"0003", "0011", "0011", "0011", UPDATE, "0011", UPDATE, UPDATE, TEXT,   "0001"};
// Saving is silent whatever happens, so the test looks at the script that follows instead.
constexpr Alerts SAVING_TOKEN   {NONE,   NONE,   NONE,   NONE,   NONE,   NONE,   NONE,   NONE,   NONE,   NONE};
constexpr Alerts CHECKING_TOKEN {"0003", "0010", "0010", "0010", NONE,   "0010", NONE,   NONE,   NONE,   "0001"};
constexpr Alerts LOADING_ANY    {"0003", "0004", NONE,   NONE,   NONE,   NONE,   NONE,   NONE,   TEXT,   "0001"};
// Unlike a list, a single unit cannot be shown as empty, so null and the wrong shape count as
// failures here.
constexpr Alerts LOADING_UNIT   {"0003", "0004", "0004", "0004", NONE,   NONE,   NONE,   NONE,   TEXT,   "0001"};
constexpr Alerts LOADING_PERSON {"0003", "0004", "0004", "0004", NONE,   NONE,   NONE,   NONE,   TEXT,   "0001"};
// Here it is the empty answer that lets the user go on: any entry, however odd, brings 0005 and
// leads back.
constexpr Alerts LOADING_RIVALS {"0003", "0004", NONE,   NONE,   "0005", "0005", "0005", "0005", TEXT,   "0001"};
// Apart from the lost network, alerts come for just the kinds that isAccepted turns down. An odd
// receipt still counts as done.
constexpr Alerts SENDING        {"0003", "0011", NONE,   NONE,   NONE,   NONE,   NONE,   NONE,   TEXT,   "0001"};
// clang-format on

/// What a screen shows after a spoilt answer that brings no alert. Null, or an answer of another shape, holds
/// nothing that the screen can show; the other spoilt answers hold entries, if odd ones. A name is a text or a style.
struct Outcome {
    /// Shown when the answer holds nothing, and then only, unless it is `ifAny` too.
    const char* ifNone = nullptr;
    /// Shown when it holds entries, and then only, unless it is `ifNone` too.
    const char* ifAny = nullptr;
    /// The rows, or the choices of a picker list, that show the entries: some when there are entries, else none.
    const char* entries = nullptr;
};

/// A place in the app from which a script is requested.
struct Site {
    const char* name;
    const char* script;
    // A pointer, because the constants belong to another source file and may be initialised after
    // the tables here. Only the address is needed until a test runs.
    const Content* content;
    // Indexed by Fault::Kind, so the columns must follow that enum. The tests also compare whole
    // tables to tell sites apart, so IDENTIFYING, VERSIONING and SAVING_TOKEN must each stay
    // unlike the others.
    Alerts alerts;
    /// What is tapped, from the top page on, to get there. The last tap causes the request.
    QStringList way{};
    // When loading, the screen that is open as the answer arrives; when sending, the one that
    // follows an accepted answer.
    std::string_view screen{};
    Outcome outcome{};
    /// The script whose answer leads to this request, if it is not the first of a chain.
    const char* after = nullptr;
    /// What to tap to see more of a spoilt answer.
    const char* further = nullptr;
    /// Comes before `way`.
    void (*prepare)(AppDriver&) = nullptr;
};

// GoogleTest finds this by its name and uses it to print the parameter; otherwise it would print
// the bytes of the struct.
void PrintTo(const Site& site, std::ostream* out) {
    *out << site.script;
}

// Becomes part of the test's name, so each site of a suite needs its own, made of letters and
// digits.
std::string nameOf(const testing::TestParamInfo<Site>& site) {
    return site.param.name;
}

class Faults : public Journey, public testing::WithParamInterface<Site> {
protected:
    /// Runs `check` with each fault, until one fails.
    void withEachFault(const std::function<void(const Fault&)>& check) {
        // The faults share one running app. After a failure its state is unknown, and further
        // rounds would report only consequences.
        for (const Fault& fault : Fault::all()) {
            SCOPED_TRACE(fault.name);
            check(fault);
            if (HasFailure()) return;
        }
    }

    /// Lets the request that `act` leads to meet the fault.
    void provoke(const Fault& fault, const std::function<void()>& act) {
        // Forgets what was requested on the way here, so that the counts start with the act
        // itself.
        server.clearRequests();
        if (fault.kind != Fault::Offline) {
            // The reply is ready before `act` runs, so the request cannot slip past it to a sound
            // answer.
            server.once(site.script, fault.reply(*site.content, *devServer));
            act();
        } else if (site.after) {
            // The network has to fail between two requests of a chain. The first answer is held
            // back, the device goes offline, and the release then lets the app move on to a
            // request that can no longer get out. Going offline earlier would stop the chain at
            // its first script.
            server.once(site.after, Reply::forwarded().held());
            act();
            settle();
            device.online = false;
            server.release();
        } else {
            device.online = false;
            act();
        }
        settle();
    }

    /// The screen that a failure goes back to may use the same script, with other fields.
    std::ptrdiff_t timesSent() const {
        // Counts the requests whose body equals that of the first. The bodies A, B, A give 2, and
        // an empty log gives 0.
        const auto requests = server.requests(site.script);
        return requests.empty() ? 0 : std::ranges::count(requests, requests[0].body, &ScriptedServer::Request::body);
    }

    /// Expects the fault's alert and no other, and closes it.
    void expectAlert(const Fault& fault) {
        const std::string_view expected = site.alerts[fault.kind];
        const bool isOffline = fault.kind == Fault::Offline;
        // Without a network nothing has reached the server so far; with any other fault the
        // request has arrived once.
        EXPECT_EQ(timesSent(), isOffline ? 0 : 1);
        // Must come before the tap, because closing the offline alert repeats the request, and the
        // repeat has to get through.
        device.online = true;
        if (!expected.empty()) {
            // Cut so that a failure message does not print a megabyte. A failed assertion leaves
            // this function only; the caller goes on with its own checks.
            ASSERT_THAT(alert().left(200), HasText(QString::fromUtf8(expected)));
            // The last button found is the alert's. It must lie within the stage even under a very
            // long text, or the user could not close the alert.
            Button& button = *all<Button>().back();
            EXPECT_TRUE(Stage::current().boundingRect().contains(frameOf(button)));
            tap(button);
            advance(10ms);
            // Offline the repeat raises the count from 0 to 1. For the other faults it stays at 1,
            // so closing their alert must not send anything again.
            EXPECT_EQ(timesSent(), 1);
        }
        // The reset of the data has to be chosen before the last alert is gone.
        if (expected == "0009") tap("データ初期化");
        EXPECT_EQ(alert().left(200), "");
    }

    /// A request that is sent again later is as much a second request as one sent at once.
    void expectSentOnceAfterAWhile(const Fault& fault) {
        advance(2s);
        // Offline with an alert was repeated when the alert closed, which makes 1. Offline without
        // one, as in saving the token, is given up and stays at 0.
        const bool isDropped = fault.kind == Fault::Offline && site.alerts[fault.kind].empty();
        EXPECT_EQ(timesSent(), isDropped ? 0 : 1);
    }

    // Meant for faults without an alert, since after one the screen may have been left.
    void expectOutcome(const Fault& fault) {
        const bool holdsEntries = fault.kind != Fault::Null && fault.kind != Fault::WrongShape;
        // Bound by position, so the order must match the members of Outcome.
        const auto [ifNone, ifAny, entries] = site.outcome;
        const auto expectShown = [this](const char* name, bool isShown) {
            if (!name) return;
            EXPECT_EQ(shows(name), isShown) << name << " among: " << texts().join(" | ").left(800).toStdString();
        };
        expectShown(holdsEntries ? ifAny : ifNone, true);
        // A name that stands for both cases is expected in both, so its absence is not checked.
        // Null becomes an empty text first, since a string_view must not be made from a null
        // pointer. With only `ifNone` given, an answer with entries has nothing to show by name,
        // but `ifNone` must be absent.
        if (std::string_view(ifNone ? ifNone : "") != (ifAny ? ifAny : "")) {
            expectShown(holdsEntries ? ifNone : ifAny, false);
        }
        if (entries) {
            // Compares two truths, so one entry is as good as ten thousand; the number itself does
            // not matter.
            EXPECT_EQ(entriesShown(entries) > 0, holdsEntries) << entries;
        }
    }

    std::size_t entriesShown(const char* name) {
        std::size_t count = 0;
        for (const Control* control : findAll(name)) {
            const auto* picker = dynamic_cast<const PickerList*>(control);
            // A picker list is one control however many choices it holds, so its data are counted.
            // Any other control counts as one row.
            count += picker ? picker->dataProvider().size() : 1;
        }
        return count;
    }

    /// Goes the way but for its last tap.
    void approach() {
        // Returns to the top page first, wherever the previous fault has left the app.
        tap("header_logo_button");
        if (site.prepare) site.prepare(*this);
        // The lower bound of 0 is for a site with an empty way, whose count would otherwise be -1.
        for (const QString& name : site.way.first(std::max<qsizetype>(site.way.size() - 1, 0))) {
            tap(name);
            advance(0ms);
        }
    }

    /// After a failure of one of the app's own checks, nothing can be used.
    void expectSuspensionAfter(const Fault& fault) {
        const std::string_view code = site.alerts[fault.kind];
        // A refused version check shows the server's text and no code, so it has to be recognised
        // by its table. The offline code 0001 does not suspend, because the repeated request has
        // succeeded by then.
        const bool isRefusedVersion = site.alerts == VERSIONING && fault.kind == Fault::Refused;
        EXPECT_EQ(overlay(), code == "0003" || code == "0010" || code == "0011" || isRefusedVersion ? SUSPENDED : "");
    }

    // GoogleTest sets the parameter before it creates the fixture, so it can be read in an
    // initialiser. It outlives the test, so a reference will do.
    const Site& site = GetParam();
    WarningWatch warnings;
};

// The gate

using GateFaults = Faults;

// Each round repeats the check at the gate. A fault that fails it must end the chain of requests
// at this script; one that passes must let the chain run on.
TEST_P(GateFaults, KeepTheGateShutUnlessTheAnswerWillDo) {
    withEachFault([this](const Fault& fault) {
        // Comparing addresses works because every call of all() gives the same table.
        const bool isFirstStart = &fault == &Fault::all().front();
        // An app that is shut out stays so until it is started again.
        provoke(fault, [&] { isFirstStart ? start() : Root::current().callUuidCreate(); });
        const QString identity = UuidController::uuid();
        // Read while the alert is still open: only the script that hands out the identity can
        // leave the app without one.
        EXPECT_EQ(identity.isEmpty(), site.alerts == IDENTIFYING);
        // Offline counts as passed in spite of its alert, since closing that repeats the request
        // and brings a sound answer.
        const bool passes = site.alerts[fault.kind].empty() || fault.kind == Fault::Offline;
        if (!passes) {
            // Behind a shut gate nothing more may be requested, so the faulty script is the last
            // one.
            EXPECT_EQ(server.scripts().last(), site.script);
        }
        expectAlert(fault);
        expectSuspensionAfter(fault);
        // The data have been reset by now, so the identity read above is no longer a measure for
        // the checks below.
        if (site.alerts[fault.kind] == "0009") return;
        EXPECT_EQ(server.scripts().last() != site.script, passes);
        // A round may begin without an identity and gain one by the repeated request, but one that
        // was there must not change.
        EXPECT_TRUE(identity.isEmpty() || identity == UuidController::uuid());
        expectSentOnceAfterAWhile(fault);
    });
    // Offline is the last fault and ends with a sound answer, so the app has to be open now.
    EXPECT_TRUE(shows("article_search_button"));
}

INSTANTIATE_TEST_SUITE_P(, GateFaults,
                         testing::Values(Site{"Identity", "uuid_check.php", &Content::IDENTITY, IDENTIFYING},
                                         Site{"IdentityCheck", "uuid_abnormality_check.php", &Content::VERDICT,
                                              VERIFYING},
                                         Site{.name = "Version",
                                              .script = "app_version_check.php",
                                              .content = &Content::VERSIONS,
                                              .alerts = VERSIONING,
                                              .after = "uuid_abnormality_check.php"}),
                         nameOf);

// What an activation requests, here in the middle of a form

using ActivationFaults = Faults;

// Half a form is filled in to stand for work that a failing background request must not disturb.
// Every round then sends the app away, brings it back, and compares the entries.
TEST_P(ActivationFaults, LeaveWhatIsTypedAndGoWithTheNextActivation) {
    launch();
    Applicant applicant(*this);
    applicant.openPersonalInfo();
    applicant.enter("氏名", {"春音 花子"});
    const QStringList typed = applicant.entries();
    withEachFault([&](const Fault& fault) {
        const bool isVersionCheck = site.alerts == VERSIONING;
        // Starts the token requests afresh, so that each round runs through them again.
        if (!isVersionCheck) PushNotificationController::getInstance().resetChain();
        device.deactivate();
        advance(1s);
        const auto activate = [this] { device.activate(); };
        // The version check belongs to the activation itself, so activating is the act that meets
        // the fault. The token requests come later: the app is activated and settled first, and
        // the fault is in place before the next 500 ms pass.
        if (!isVersionCheck) activate();
        settle();
        provoke(fault, [&] { isVersionCheck ? activate() : advance(500ms); });
        if (site.alerts == SAVING_TOKEN) {
            // isAccepted is true for Offline too, hence the look at the network. This must precede
            // expectAlert, which puts the device back online.
            EXPECT_EQ(server.scripts().contains("push_token_check.php"), fault.isAccepted() && device.online);
        }
        expectAlert(fault);
        expectSuspensionAfter(fault);
        expectSentOnceAfterAWhile(fault);
        // A suspension must not outlast a second, undisturbed activation, and the form must still
        // hold what was typed.
        reactivate();
        EXPECT_EQ(overlay(), "");
        EXPECT_EQ(applicant.entries(), typed);
    });
}

INSTANTIATE_TEST_SUITE_P(, ActivationFaults,
                         testing::Values(Site{"Version", "app_version_check.php", &Content::VERSIONS, VERSIONING},
                                         Site{"TokenSave", "tokun_id_save.php", &Content::RECEIPT, SAVING_TOKEN},
                                         Site{.name = "TokenCheck",
                                              .script = "push_token_check.php",
                                              .content = &Content::RECEIPT,
                                              .alerts = CHECKING_TOKEN,
                                              .after = "tokun_id_save.php"}),
                         nameOf);

// What a screen loads

using LoadingFaults = Faults;

// Opens the screen anew for every fault. The user must end up either where he came from or on the
// new screen with whatever the answer allows it to show.
TEST_P(LoadingFaults, GoBackOrShowWhatCanBeShown) {
    launch();
    // Given in advance for the site that searches nearby.
    device.reportPosition({35, 137});
    const QString identity = UuidController::uuid();
    withEachFault([&](const Fault& fault) {
        approach();
        const std::string before = screen();
        // An empty way stands for a notification, the one request here that no tap causes.
        provoke(fault, [this] { site.way.isEmpty() ? openNotification("1") : tap(site.way.last()); });
        // The alert is still open at this point, so the user must not have been sent back yet.
        EXPECT_EQ(screen(), site.screen);
        EXPECT_EQ(overlay(), "");
        expectAlert(fault);
        const std::string_view code = site.alerts[fault.kind];
        // Only these three codes lead back. For ResultsByArea a cut-off body gives 0003 and
        // returns to the choice of areas, while a refusal shows the server's text and stays on the
        // results.
        EXPECT_EQ(screen(), code == "0003" || code == "0004" || code == "0005" ? before : site.screen);
        EXPECT_EQ(overlay(), "");
        grab();
        if (code.empty()) expectOutcome(fault);
        // With very long values the control is tapped without asking whether it shows, since such
        // an answer must still leave it within reach. After other faults it may rightly be
        // missing, for instance when a list is empty.
        if (site.further && screen() == site.screen && (shows(site.further) || fault.kind == Fault::Long)) {
            tap(site.further);
            grab();
        }
        expectSentOnceAfterAWhile(fault);
        // A failure while loading must not cost the user the identity.
        EXPECT_EQ(UuidController::uuid(), identity);
    });
}

constexpr auto SEARCH = "article_search_button";
constexpr auto FIND = "custom_footer_search_button";
constexpr auto MY_PAGE = "my_page_button";
constexpr auto TILE = "recommend_article_list_item_renderer";
constexpr auto ROW = "custom_article_list_item_renderer";
constexpr auto APPLY = "trial_application_button";
constexpr auto CONFIRM = "custom_footer_confim_button";
constexpr auto SEND = "custom_footer_send_data_button";
constexpr auto RESULTS = ScreenList::LIST_OF_SEARCH_RESULT_SCREEN;
constexpr auto APPLICATION_FORM = ScreenList::TRIAL_APPLICATION_SCREEN;
constexpr auto PERSON_FORM = ScreenList::EDIT_PERSONAL_INFO_TRIAL_APPLICATION_SCREEN;
constexpr auto CONDITION_FORM = ScreenList::EDIT_CONDITION_SEARCH_ARTICLE_SCREEN;
constexpr auto BANNER = "custom_banner_list_item_renderer";
constexpr auto NO_UNITS = "該当する物件がありません";
constexpr auto NO_STATION_COUNT = "【0】";
constexpr auto NO_ESTATE_COUNT = "(花霞区)【0】";
// Names a picker list, so entriesShown counts its choices.
constexpr auto DATES = "trial_application_screen_picker_list";
/// Texts that only the form of one mode shows.
constexpr auto GENERAL_APPLICATION = "あなたの性別";
constexpr auto AGENT_APPLICATION = "斡旋業者名";
// The form also falls back to this mode when the answer holds nothing, so the site for estates
// expects it then.
constexpr auto BY_CONDITIONS = "間取り(複数選択可)";
constexpr auto BY_ESTATES = "ハルネタワー";

// Posted under the app's own identity, so that the condition belongs to the user who then
// searches.
void registerCondition(AppDriver& app) {
    ServerUser(*app.devServer, UuidController::uuid()).post("serach_data_input.php", {{"serach_genre", "1"}});
}

// clang-format off
const Site LOADING_SITES[] = {
    {"Recommended", "osusume_data_get.php", &Content::UNITS, LOADING_ANY,
     {"header_logo_button"}, ScreenList::TOP_SCREEN, {SEARCH, SEARCH, TILE}, nullptr, TILE},
    {"News", "news_data_get.php", &Content::NEWS, LOADING_ANY,
     {"header_logo_button"}, ScreenList::TOP_SCREEN, {SEARCH, SEARCH, BANNER}, "osusume_data_get.php",
     "custom_banner_list"},
    {"ResultsNearby", "area_search_test.php", &Content::UNITS, LOADING_ANY,
     {SEARCH, "search_from_here_button", FIND}, RESULTS, {NO_UNITS, nullptr, ROW}},
    {"ResultsByArea", "data_output_test.php", &Content::UNITS, LOADING_ANY,
     {SEARCH, "search_from_area_button", "風早区", FIND}, RESULTS, {NO_UNITS, nullptr, ROW}, nullptr, ROW},
    {"ResultsByStation", "station_result.php", &Content::UNITS, LOADING_ANY,
     {SEARCH, "search_from_station_button", "帆浦", FIND}, RESULTS, {NO_UNITS, nullptr, ROW}},
    {"ResultsAsRegistered", "my_search.php", &Content::UNITS, LOADING_ANY,
     {SEARCH, "search_from_registered_condition_button"}, RESULTS, {NO_UNITS, nullptr, ROW}, nullptr,
     "refine_button", registerCondition},
    // No spoilt unit names a known estate or station.
    {"EstateCounts", "data_output_test.php", &Content::UNITS, LOADING_ANY,
     {SEARCH, "search_from_article_name_button"}, ScreenList::SEARCH_FROM_ARTICLE_NAME_SCREEN,
     {NO_ESTATE_COUNT, NO_ESTATE_COUNT}},
    {"StationCounts", "station_result.php", &Content::UNITS, LOADING_ANY,
     {SEARCH, "search_from_station_button"}, ScreenList::SEARCH_FROM_STATION_SCREEN,
     {NO_STATION_COUNT, NO_STATION_COUNT}},
    {"History", "user_jyuto_get.php", &Content::UNITS, LOADING_ANY,
     {SEARCH, "browsing_history_button"}, ScreenList::CHECK_HISTORY_SCREEN, {NO_UNITS, nullptr, ROW}},
    {"NotifiedUnit", "user_jyuto_get.php", &Content::UNITS, LOADING_UNIT,
     {}, ScreenList::DETAIL_OF_PUSH_NORTIFICATION_SCREEN, {.ifAny = "棟規模"}},
    {"Applicant", "user_data_get.php", &Content::PERSON, LOADING_PERSON,
     {TILE, APPLY}, APPLICATION_FORM, {.ifAny = GENERAL_APPLICATION}, nullptr, CONFIRM},
    {"ApplyingAgent", "user_data_get.php", &Content::AGENT, LOADING_PERSON,
     {TILE, APPLY}, APPLICATION_FORM, {.ifAny = AGENT_APPLICATION}},
    {"ViewingDates", "nairan_date_get.php", &Content::DATES, LOADING_ANY,
     {TILE, APPLY}, APPLICATION_FORM, {GENERAL_APPLICATION, GENERAL_APPLICATION, DATES}, "user_data_get.php",
     "希望する"},
    {"StandingApplications", "user_yoyaku_list.php", &Content::APPLICATIONS, LOADING_RIVALS,
     {TILE, APPLY}, APPLICATION_FORM, {.ifNone = GENERAL_APPLICATION}, "nairan_date_get.php"},
    {"Applications", "user_yoyaku_list.php", &Content::APPLICATIONS, LOADING_ANY,
     {MY_PAGE, "仮申込み中物件情報"}, ScreenList::LIST_OF_TRIAL_APPLICATION_SCREEN, {.entries = ROW}, nullptr,
     "仮申込みをキャンセルする"},
    {"Person", "user_data_get.php", &Content::PERSON, LOADING_PERSON,
     {MY_PAGE, "仮申込み用条件登録"}, PERSON_FORM, {.ifAny = "仮申込者情報入力"}, nullptr, CONFIRM},
    {"Agent", "user_data_get.php", &Content::AGENT, LOADING_PERSON,
     {MY_PAGE, "仮申込み用条件登録"}, PERSON_FORM, {.ifAny = "斡旋業者情報入力"}, nullptr, CONFIRM},
    {"Conditions", "user_serach_data_get.php", &Content::CONDITIONS, LOADING_ANY,
     {MY_PAGE, "物件検索用条件登録"}, CONDITION_FORM, {BY_CONDITIONS, BY_CONDITIONS}, nullptr, CONFIRM},
    {"Estates", "user_serach_data_get.php", &Content::ESTATES, LOADING_ANY,
     {MY_PAGE, "物件検索用条件登録"}, CONDITION_FORM, {BY_CONDITIONS, BY_ESTATES}, nullptr, CONFIRM},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(, LoadingFaults, testing::ValuesIn(LOADING_SITES), nameOf);

// What a screen sends

using SendingFaults = Faults;

// Sends the same form with every fault. An accepted answer leads to the thanks; any other leaves
// the user on the review, from where he can go back and forward again without losing an entry.
TEST_P(SendingFaults, LeaveTheUserOnTheReviewWithNothingLost) {
    launch();
    std::optional<Record> sent;
    withEachFault([&](const Fault& fault) {
        // A refused sending leaves the review open, so the way is walked only in the first round
        // and after an accepted one.
        if (!shows(site.way.last())) approach();
        const std::string review = screen();
        const QStringList shown = texts();
        provoke(fault, [this] { tap(site.way.last()); });
        expectAlert(fault);
        EXPECT_EQ(overlay(), "");
        // The first round sets the standard. Later rounds must send equal fields, whether the form
        // was kept or filled in again.
        if (!sent) sent = server.last(site.script).fields;
        EXPECT_EQ(server.last(site.script).fields, sent);
        // Offline belongs to the accepted kinds because the repeated request has been answered by
        // now.
        ASSERT_EQ(screen(), fault.isAccepted() ? site.screen : review);
        expectSentOnceAfterAWhile(fault);
        if (fault.isAccepted()) return;
        tapBack();
        // The tap before the last one opens the review, so a sending site needs a way of at least
        // two taps. For {CONFIRM, SEND} this is CONFIRM.
        tap(site.way[site.way.size() - 2]);
        EXPECT_EQ(texts(), shown);
    });
}

void fillApplication(AppDriver& app) {
    Applicant(app).openApplication();
    Applicant(app).fillApplication();
}

/// The office's data is registered once through the form; the client's name and wishes go into each application.
void fillAgentApplication(AppDriver& app) {
    Applicant applicant(app);
    // This runs again after every accepted fault, so the server is asked whether the office is
    // known already.
    if (ServerUser(*app.devServer, UuidController::uuid())
            .post("user_data_get.php")
            .record()
            .text("gyousya_mode_flg") != "t") {
        applicant.reviewAgentInfo();
        applicant.send();
    }
    applicant.openApplication();
    applicant.fillAgentApplication();
}

void fillPersonalInfo(AppDriver& app) {
    Applicant(app).openPersonalInfo();
    Applicant(app).fillPersonalInfo();
}

void fillAgentInfo(AppDriver& app) {
    Applicant(app).openPersonalInfo();
    Applicant(app).fillAgentInfo();
}

// Makes the application that is to be cancelled, anew for each walk, since an accepted round may
// have used up the last one.
void applyElsewhere(AppDriver& app) {
    ServerUser(*app.devServer, UuidController::uuid()).apply("1");
}

constexpr auto PERSON_DONE = ScreenList::EDIT_PERSONAL_INFO_FOR_TRIAL_APPLICATION_THANKS_SCREEN;

// clang-format off
const Site SENDING_SITES[] = {
    {"Application", "preapplil_api.php", &Content::RECEIPT, SENDING,
     {CONFIRM, SEND}, ScreenList::THANKS_SCREEN, {}, nullptr, nullptr, fillApplication},
    {"AgentApplication", "preapplil_api.php", &Content::RECEIPT, SENDING,
     {CONFIRM, SEND}, ScreenList::THANKS_SCREEN, {}, nullptr, nullptr, fillAgentApplication},
    {"Person", "user_data_regist.php", &Content::RECEIPT, SENDING,
     {CONFIRM, SEND}, PERSON_DONE, {}, nullptr, nullptr, fillPersonalInfo},
    {"Agent", "gyousya_data_regist.php", &Content::RECEIPT, SENDING,
     {CONFIRM, SEND}, PERSON_DONE, {}, nullptr, nullptr, fillAgentInfo},
    {"Condition", "serach_data_input.php", &Content::RECEIPT, SENDING,
     {MY_PAGE, "物件検索用条件登録", "風早区", CONFIRM, SEND}, ScreenList::EDIT_CONDITION_SEARCH_ARTICLE_THANKS_SCREEN},
    {"Estates", "serach_data_input.php", &Content::RECEIPT, SENDING,
     {MY_PAGE, "物件検索用条件登録", "物件名で登録", "ハルネタワー", "花霞団地", CONFIRM, SEND},
     ScreenList::EDIT_CONDITION_SEARCH_ARTICLE_THANKS_SCREEN},
    {"Cancellation", "user_yoyaku_cansel.php", &Content::RECEIPT, SENDING,
     {MY_PAGE, "仮申込み中物件情報", "仮申込みをキャンセルする", " 仮申込みをキャンセルする "},
     ScreenList::CANCEL_OF_TRIAL_APPLICATION_THANKS_SCREEN, {}, nullptr, nullptr, applyElsewhere},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(, SendingFaults, testing::ValuesIn(SENDING_SITES), nameOf);

}  // namespace
}  // namespace mirea
