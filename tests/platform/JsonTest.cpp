/*
 * Pins down two JSON readers: parseJson, which checks the whole text before its reviver hears
 * anything, and streamJson, which calls the reviver as it goes. Both are fed literal texts, and
 * noteIn records the visits so that their order and values can be compared. The cases cover
 * accepted values, rejected texts, the visiting order, what streaming drops, and very large
 * objects.
 */
#include <gmock/gmock.h>

#include "platform/Json.h"
#include "support/Printers.h"

namespace mirea {
namespace {

using List = Value::List;
using Visits = std::vector<std::pair<std::string, Value>>;

// The reviver holds a reference, so the list must outlive it. The key is copied into a
// std::string, so a note stays valid after the call.
Reviver noteIn(Visits& visits) {
    return [&visits](std::string_view key, const Value& value) { visits.emplace_back(key, value); };
}

TEST(Json, ReadsEveryKindOfValueAlsoAtTheTop) {
    const std::pair<const char*, Value> cases[] = {
        {" null\n", nullptr},
        {"false", false},
        {"-12", -12},
        {"4294967296", 4294967296.0},
        {"1.5e2", 150},
        {"-0.25E-1", -0.025},
        {"1e-400", 0},
        {R"("団地\u3042\ud83c\udfe0\n")", "団地あ🏠\n"},
        {R"("\"\\\/\b\f\r\t\u0000")", QString("\"\\/\b\f\r\t") + QChar(0)},
        {"\xEF\xBB\xBF[]", List()},
        {R"({"a": 1, "b": [null, {}], "a": "2"})", Record{{"a", "2"}, {"b", List{nullptr, Record()}}}},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(parseJson(text), value) << text;
    }
    // A whole number is an integer, and so never minus zero.
    EXPECT_EQ(parseJson("-0").text(), "0");
}

TEST(Json, AnUnreadableTextIsAnErrorThatTheReviverNeverHearsOf) {
    // The explicit length 4 keeps the bytes after the embedded zero, which would otherwise end the
    // literal. The last text is balanced but 500,000 levels deep, so it must end in an error and
    // not in an exhausted stack.
    const QByteArray texts[] = {"",
                                "<html>",
                                R"({"uuid": "ab", "x": {"y": 1})",
                                "[1,]",
                                "[1 2]",
                                "{} {}",
                                "tru",
                                "01",
                                "1.",
                                "-",
                                "1e999",
                                "\"\xE3\x81\"",
                                "\"\xC0\xAF\"",
                                "\"\xED\xA0\x80\"",
                                "\"\x01\"",
                                R"("\x")",
                                R"("\ud83c")",
                                QByteArray("[]\0x", 4),
                                QByteArray(500'000, '[') + QByteArray(500'000, ']')};
    for (const QByteArray& text : texts) {
        SCOPED_TRACE(text.left(40).toStdString());
        Visits visits;
        EXPECT_THROW(parseJson(text, noteIn(visits)), JsonError);
        // This check has to come before streamJson, which notes into the same list and may have
        // visited members by the time it meets the error.
        EXPECT_THAT(visits, testing::IsEmpty());
        EXPECT_THROW(streamJson(text, noteIn(visits)), JsonError);
    }
}

TEST(Json, BothWalksVisitMembersDepthFirstAndTheWholeLast) {
    const auto text = R"({"error": "満室", "rooms": [7, {"id": null}]})";
    const Record room{{"id", nullptr}};
    const Record whole{{"error", "満室"}, {"rooms", List{7, room}}};
    // List elements are visited under their index as text. Here 7 comes as "0", then "id" from
    // inside the second element, then that element as "1", then "rooms", and the whole under the
    // empty key.
    const Visits expected{{"error", "満室"},        {"0", 7},   {"id", nullptr}, {"1", room},
                          {"rooms", List{7, room}}, {"", whole}};
    Visits parsed;
    Visits streamed;
    EXPECT_EQ(parseJson(text, noteIn(parsed)), whole);
    EXPECT_EQ(streamJson(text, noteIn(streamed)), whole);
    EXPECT_EQ(parsed, expected);
    EXPECT_EQ(streamed, expected);
}

TEST(Json, StreamingDropsTheElementsOfATopLevelListOnceVisited) {
    Visits visits;
    EXPECT_EQ(streamJson(R"([["a"], "b"])", noteIn(visits)), List());
    // The inner list arrives empty as well, its "a" having been visited and dropped, whereas
    // "rooms" in the test above keeps its elements because it belongs to a record.
    EXPECT_EQ(visits, (Visits{{"0", "a"}, {"0", List()}, {"1", "b"}, {"", List()}}));
}

TEST(Json, ReadsAnObjectOfVeryManyKeys) {
    QByteArrayList members;
    for (int number = 0; number < 200'000; ++number) {
        // Comparing each new key with all earlier ones would take about 20 billion comparisons for
        // these 200,000 members.
        members << "\"key" + QByteArray::number(number) + "\":" + QByteArray::number(number);
    }
    const Value object = parseJson('{' + members.join(',') + '}');
    EXPECT_EQ(object.record().size(), 200'000);
    EXPECT_EQ(object["key123456"], 123456);
}

}  // namespace
}  // namespace mirea
