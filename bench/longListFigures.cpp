/*
 * Times how the app shows a search answer of 10,000 units and how it scrolls among them. One
 * answer is fetched and multiplied into a short and a long one, which the scripted server then
 * gives to single searches. Showing the long answer is compared with merely parsing the same
 * bytes, and scrolling in it with scrolling in the short one.
 */
#include <nlohmann/json.hpp>

#include "TimedApp.h"
#include "figures.h"
#include "kit/controls/List.h"
#include "platform/HttpRequest.h"

namespace mirea {
namespace {

constexpr auto SEARCH_SCRIPT = "data_output_test.php";
constexpr int SHORT_LIST = 100;
constexpr int LONG_LIST = 10'000;

nlohmann::ordered_json sampleUnits(TimedApp& app) {
    app.searchForAll();
    HttpRequest request;
    // Sends the app's own search once more, with its path and fields, as the test needs the raw
    // bytes of an answer.
    const ScriptedServer::Request search = app.server.last(SEARCH_SCRIPT);
    request.post(app.server.url(search.path.sliced(1)), search.fields);
    if (!waitUntil([&] { return !request.bytes().isEmpty(); })) throw std::runtime_error("The search has no answer");
    return nlohmann::ordered_json::parse(request.bytes());
}

/// The first sample units over and over, with ids of their own and with rents in no order.
QByteArray answerOf(const nlohmann::ordered_json& samples, int count) {
    constexpr int LARGE_PRIME = 7919;
    auto units = nlohmann::ordered_json::array();
    for (int index = 0; index < count; ++index) {
        // Unit 250 is a copy of sample 50. The search must give at least 100 samples, or at()
        // throws.
        auto& unit = units.emplace_back(samples.at(index % SHORT_LIST));
        unit.at("jyuto_id") = std::to_string(index + 1);
        // The remainder is taken before the sum. With a count of 10,000, index 1 gets 47,919 and
        // index 2 gets 45,838. As the prime does not divide the count, no two units share a rent.
        unit.at("s_rent") = std::to_string(40'000 + index * LARGE_PRIME % count);
    }
    return QByteArray::fromStdString(units.dump());
}

/// Goes from one list of results to the next.
Seconds showAnswer(TimedApp& app, const QByteArray& answer) {
    // A list must be open already. The call ends on a list too, so trials can follow each other in
    // any order.
    app.tapBack();
    app.server.once(SEARCH_SCRIPT, Reply::with(answer));
    const Seconds time = app.timeToLayOut([&] { app.tap("custom_footer_search_button"); }).whole;
    if (!app.shows("custom_article_list_item_renderer")) throw std::runtime_error("An answer shows no rows");
    return time;
}

Seconds parseTime(const QByteArray& answer) {
    const Stopwatch watch;
    // The result is destroyed only after the time is taken, so freeing it does not count.
    const auto parsed = nlohmann::json::parse(answer.begin(), answer.end());
    return watch.elapsed();
}

/// The mean frame of a fast scroll from the middle of the list.
Seconds scrollFrameTime(TimedApp& app, const QByteArray& answer) {
    constexpr int FRAMES = 60;
    constexpr QPointF STEP(0, 50);
    // Only puts the wanted list on the screen; its time is dropped.
    showAnswer(app, answer);
    List& list = *app.all<List>().at(0);
    list.scrollToPosition(list.maxScrollPosition() / 2);
    app.drawWithPictures();

    const Stopwatch watch;
    for (int frame = 0; frame < FRAMES; ++frame) {
        list.scrollToPosition(list.scrollPosition() + STEP);
        app.drawFrame();
    }
    return watch.elapsed() / FRAMES;
}

}  // namespace

Figures longListFigures() {
    TimedApp app;
    app.launch();
    const auto samples = sampleUnits(app);
    const QByteArray few = answerOf(samples, SHORT_LIST);
    const QByteArray many = answerOf(samples, LONG_LIST);

    const auto [shown, parsed] = compareTimes([&] { return showAnswer(app, many); }, [&] { return parseTime(many); });
    const auto [amongMany, amongFew] =
        compareTimes([&] { return scrollFrameTime(app, many); }, [&] { return scrollFrameTime(app, few); });
    return {{"10,000 units, from the last byte to the first rows", shown, "nlohmann::json::parse", parsed, "ms", 1.5},
            {"a scrolling frame with 10,000 units", amongMany, "one with 100", amongFew, "ms", 1.2}};
}

}  // namespace mirea
