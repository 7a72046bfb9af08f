/*
 * Drives a ServerExchange straight from the search entrance and checks what the user sees when a
 * request succeeds, fails or is overtaken. Each reply is scripted before the request goes out.
 * Answers that reach the handler pile up in one list, so its length also tells how often the
 * handler ran. Tests that change the screen do so while a reply is held or an alert is open. The
 * last test is about the stored history and needs no exchange.
 */
#include "networkutil/HistoryContoller.h"
#include "screens/ScreenController.h"
#include "screens/ServerExchange.h"
#include "support/app/Journey.h"

namespace mirea {
namespace {

using testing::ElementsAre;

constexpr Endpoint SCRIPT = ServerConnectingInfo::BY_PRESET_CONDITION_SEARCH_PATH;
// The server picks its reply by file name, so this has to be the file that SCRIPT leads to.
constexpr auto SCRIPT_NAME = "my_search.php";

/// Sends requests as the search branch would, which has none of its own.
class Request : public Journey {
protected:
    void SetUp() override {
        launch();
        tap("article_search_button");
        exchange.emplace(*ScreenController::navigator()->activeScreen());
    }

    void send(const Reply& reply) {
        server.once(SCRIPT_NAME, reply);
        exchange->send(SCRIPT, {}, [this](const Answer& answer) { answers.push_back(answer.dataArray); });
        settle();
    }

    // Empty until SetUp, because the exchange is built on the active screen, which exists only
    // after the launch and the tap.
    std::optional<ServerExchange> exchange;
    std::vector<Records> answers;
};

TEST_F(Request, AnAnswerBecomesOneRecordForEachListIndex) {
    // A key that reads as a number starts the next record, and its own value is dropped. In the
    // last case "a" goes into the first record, " -1.5e3 " starts the second, "0x1F" the third,
    // and "1a", being no number, is an ordinary field of that one.
    const std::pair<const char*, Records> cases[] = {
        {R"([{"a": "x", "n": 1}, {"b": null}])", {{{"a", "x"}, {"n", 1}}, {{"b", nullptr}}}},
        {R"({"a": "x", "error": ""})", {}},
        {"null", {}},
        {R"(["x", 2])", {{}, {}}},
        {R"([{"error": "not at the top"}])", {{{"error", "not at the top"}}}},
        {R"([{"a": "x", " -1.5e3 ": "closes", "0x1F": "too", "1a": "y"}])", {{{"a", "x"}}, {}, {{"1a", "y"}}}},
    };
    for (const auto& [text, records] : cases) {
        // Without this, ElementsAre would also see the earlier cases. It demands exactly one
        // delivery, even where the list of records is empty.
        answers.clear();
        send(Reply::with(text));
        EXPECT_THAT(answers, ElementsAre(records)) << text;
    }
}

TEST_F(Request, AServerErrorIsShownAndTheUserStays) {
    const std::pair<const char*, QString> cases[] = {
        {R"({"error": "<b>満室</b>"})", "エラー\n<b>満室</b>"},
        {R"({"error": {"message": "<b>満室</b>"}})", "エラー\nmessage: <b>満室</b>"},
        {R"({"error": [{"message": "<b>満室</b>"}]})", "エラー\nmessage: <b>満室</b>"},
        {R"({"error": {}})", "エラー\n{}"},
        {R"({"error": [{}, {"a": {}}]})", "エラー\n{},a: {}"},
    };
    for (const auto& [text, shown] : cases) {
        send(Reply::with(text));
        EXPECT_EQ(alert(), shown) << text;
        tap("OK");
    }
    EXPECT_EQ(screen(), ScreenList::SEARCH_ARTICLE_ENTRANCE_SCREEN);
    EXPECT_THAT(answers, ElementsAre());
}

TEST_F(Request, ATransportFailureGoesBackOneScreen) {
    send(Reply::dropped());
    EXPECT_EQ(alert(), "通信エラー\nしばらくしてから再度お試しください。\n（Error：0003）");
    EXPECT_EQ(overlay(), "");
    tap("OK");
    EXPECT_EQ(screen(), ScreenList::TOP_SCREEN);
    EXPECT_THAT(answers, ElementsAre());
}

TEST_F(Request, AHandlerThatFailsMakesTheAnswerUnreadable) {
    server.once(SCRIPT_NAME, Reply::with("[]"));
    // The reply itself is valid, so the alert can only come from the exception thrown by the
    // handler.
    exchange->send(SCRIPT, {}, [](const Answer&) { throw std::runtime_error("unusable"); });
    settle();
    EXPECT_EQ(alert(), "通信エラー\n原因不明のエラーが発生しました。\n（Error：0004）");
    tap("OK");
    EXPECT_EQ(screen(), ScreenList::TOP_SCREEN);
}

TEST_F(Request, AScreenSendsNothingMoreWhileItsRequestRunsEvenWithTheOverlayGone) {
    send(Reply::with("[]").held());
    // Going back has no effect while the request is running.
    tapBack();
    EXPECT_EQ(screen(), ScreenList::SEARCH_ARTICLE_ENTRANCE_SCREEN);
    reactivate();
    EXPECT_EQ(overlay(), "");
    send(Reply::with("[]"));
    server.release();
    settle();
    EXPECT_EQ(server.requests(SCRIPT_NAME).size(), 1);
    EXPECT_EQ(answers.size(), 1);
}

TEST_F(Request, TheAnswerToAReplacedRequestReachesNobody) {
    // If this text were still read after the replacement, it would raise an alert of its own.
    send(Reply::with("not JSON").held());
    reactivate();
    device.online = false;
    tapBack();
    server.release();
    device.online = true;
    settle();
    EXPECT_THAT(alert(), HasText("0001"));
    tap("OK");
    // Gives the repeated request of the top page time to run, now that the device is online.
    advance(10ms);
    EXPECT_EQ(alert(), "");
    EXPECT_TRUE(shows("article_search_button"));
}

TEST_F(Request, AnOfflineAlertDoesNotRepeatARequestThatWasReplacedMeanwhile) {
    device.online = false;
    send(Reply::with("[]"));
    device.online = true;
    // Replaces the screen while the offline alert is still open, so OK has nothing left to repeat.
    ScreenController::jumpToTopPage();
    tap("OK");
    advance(10ms);
    EXPECT_THAT(server.requests(SCRIPT_NAME), testing::IsEmpty());
    EXPECT_TRUE(shows("article_search_button"));
}

TEST_F(Request, ALateFailureDoesNotCloseTheScreenThatTheUserHasMovedOnTo) {
    send(Reply::dropped().held());
    openNotification("3");
    server.release();
    settle();
    EXPECT_THAT(alert(), HasText("0003"));
    tap("OK");
    EXPECT_EQ(screen(), ScreenList::DETAIL_OF_PUSH_NORTIFICATION_SCREEN);

    // The reader's next request fails as usual.
    server.once("user_data_get.php", Reply::dropped());
    // The jump puts the edit screen above the my page, so going back one screen lands there.
    chooseInMenu("個人情報を編集する");
    tap("OK");
    EXPECT_EQ(screen(), ScreenList::MY_PAGE_SCREEN);
}

TEST_F(Request, AnOfflineAlertDoesNotSendForAScreenThatHasGone) {
    device.online = false;
    send(Reply::with("[]"));
    device.online = true;
    openNotification("3");
    tap("OK");
    advance(10ms);
    EXPECT_THAT(server.requests(SCRIPT_NAME), testing::IsEmpty());
}

TEST_F(Journey, TheHistoryKeepsTheTwentyNewestUnitsEachOnce) {
    auto& history = HistoryContoller::getInstance();
    history.setHistory("");
    EXPECT_EQ(store.getItem("history"), std::nullopt);
    // Holds a duplicate on purpose: adding 12 moves it to the front and leaves a single 7.
    store.setItem("history", "7,12,7");
    history.setHistory("12");
    EXPECT_EQ(store.getItem("history"), "12,7");
    // Adds 19 ids to the stored 12 and 7. That makes 21, so 7, the oldest, drops out and 12 is the
    // twentieth.
    for (int id = 100; id < 119; ++id) {
        history.setHistory(QString::number(id));
    }
    EXPECT_THAT(history.history().split(','),
                testing::AllOf(testing::SizeIs(20), testing::Not(testing::Contains("7"))));
    EXPECT_TRUE(history.history().startsWith("118,117,"));
}

}  // namespace

}  // namespace mirea
