/*
 * Builds the spoilt replies that stand in for a script's sound answer. Each fault pairs a kind
 * with a function that makes the reply from the script's Content, so that one fault fits objects,
 * lists of records and lists of texts alike. Some replies ignore the Content; others keep the
 * script's keys and spoil the values, for which the development server may first be asked for a
 * real answer.
 */
#include "faults/Fault.h"

#include "support/ServerUser.h"

namespace mirea {
namespace {

using Shape = Content::Shape;
using Spoiler = decltype(Fault::reply);

// Serves both as the number of entries and as the depth of nesting.
constexpr int MANY = 10'000;

// Makes a JSON string of roughly `bytes` bytes. Only whole phrases are repeated, so no multi-byte
// character is cut in two. The phrase holds no quote or backslash and thus needs no escaping.
QByteArray textOf(qsizetype bytes) {
    const QByteArray phrase = "長いお知らせ123 http://example.jp/ です。";
    return '"' + phrase.repeated(bytes / phrase.size()) + '"';
}

QByteArray megabyte() {
    return textOf(1 << 20);
}

// `value` goes in as it stands, so it must already be JSON, with its quotes if it is a text.
QByteArray member(const QString& key, const QByteArray& value) {
    return '"' + key.toUtf8() + "\":" + value;
}

// Learns the keys from a real answer, or from the first element if that is a list, which therefore
// must not be empty. The main keys are taken out because element adds them itself.
QStringList otherKeys(const Content& content, const DevServer& server) {
    if (content.source.isEmpty()) return {};
    const Value answer = ServerUser(server).post(content.source, {{"jyuto_id", "1"}});
    QStringList keys;
    for (const auto& [key, value] : (answer.isList() ? answer.list().at(0) : answer).record()) {
        keys << QString::fromStdString(key);
    }
    keys.removeIf([&content](const QString& key) { return content.mainKeys.contains(key); });
    return keys;
}

/// An object, or an element of a list, with `value` for each main key.
QByteArray element(const Content& content, const QByteArray& value, QByteArrayList members = {}) {
    // A text has no members, so the value is the whole element.
    if (content.shape == Shape::Texts) return value;
    for (const QString& key : content.mainKeys) {
        members << member(key, value);
    }
    // Placed after the spoilt members, so that a reader that keeps the last of two equal keys gets
    // the sound one.
    if (!content.soundMembers.isEmpty()) members << content.soundMembers;
    return '{' + members.join(',') + '}';
}

Spoiler everyValue(const QByteArray& mainValue, const QByteArray& otherValue) {
    // Captures copies, since the reply is made long after the arguments are gone.
    return [=](const Content& content, const DevServer& server) {
        QByteArrayList members;
        for (const QString& key : otherKeys(content, server)) {
            members << member(key, otherValue);
        }
        const QByteArray spoilt = element(content, mainValue, members);
        return Reply::with(content.shape == Shape::Object ? spoilt : '[' + spoilt + ']');
    };
}

Spoiler everyValue(const QByteArray& value) {
    return everyValue(value, value);
}

Spoiler regardless(const Reply& reply) {
    return [reply](const Content&, const DevServer&) { return reply; };
}

// Both replies are valid JSON; only the list and the object have changed places.
Reply otherShape(const Content& content, const DevServer& /*server*/) {
    return Reply::with(content.shape == Shape::Object ? R"(["x", 1])" : R"({"items": "none"})");
}

/// Elements of a list, or members of an object.
Reply tenThousand(const Content& content, const DevServer& /*server*/) {
    // An object gets the members key0 to key9999 besides its main keys. A list gets elements whose
    // values run from "0" to "9999".
    const bool isObject = content.shape == Shape::Object;
    QByteArrayList parts;
    for (int index = 0; index < MANY; ++index) {
        const QByteArray value = '"' + QByteArray::number(index) + '"';
        parts << (isObject ? member(QString("key%1").arg(index), value) : element(content, value));
    }
    return Reply::with(isObject ? element(content, R"("x")", parts) : '[' + parts.join(',') + ']');
}

}  // namespace

const Content Content::UNITS{Shape::Records, {"dan_name", "s_rent"}, "user_jyuto_get.php"};
const Content Content::APPLICATIONS{Shape::Records, {"dan_name", "nyukyo_date"}, "user_jyuto_get.php"};
const Content Content::NEWS{
    Shape::Records, {"title", "content"}, "news_data_get.php", R"("danchi_id": "", "link_url": "")"};
// There are no keys to spoil in a list of texts, hence neither main keys nor a source.
const Content Content::DATES{Shape::Texts, {}};
const Content Content::PERSON{Shape::Object, {"shimei", "address"}, "user_data_get.php"};
const Content Content::AGENT{
    Shape::Object, {"gyousya_mei", "gyousya_address"}, "user_data_get.php", R"("gyousya_mode_flg": "t")"};
// Without a source only the main keys are spoilt.
const Content Content::CONDITIONS{Shape::Object, {"block_id", "min_nedan"}, {}, R"("serach_genre": "1")"};
const Content Content::ESTATES{Shape::Object, {"danchi_id"}, {}, R"("serach_genre": "2")"};
const Content Content::RECEIPT{Shape::Object, {"result"}};
const Content Content::IDENTITY{Shape::Object, {"uuid"}};
const Content Content::VERDICT{Shape::Object, {"OK"}};
const Content Content::VERSIONS{Shape::Object, {"ver", "applying_ver"}};

std::span<const Fault> Fault::all() {
    // Built at the first call and kept until the program ends, so the span stays valid and each
    // entry keeps its address. In the fault with the long values, only the main keys get a
    // megabyte each; the other members get about 4,000 bytes.
    static const Fault faults[] = {
        {"a dropped connection", Broken, regardless(Reply::dropped())},
        {"a cut-off body", Broken, regardless(Reply::cut("{}"))},
        {"status 500", Broken, regardless(Reply::with("{}", 500))},
        {"an empty answer", Unreadable, regardless(Reply::with(""))},
        {"not JSON", Unreadable, regardless(Reply::with("<b>Warning</b>: \xff{main} in line 3"))},
        {"endless nesting", Unreadable, regardless(Reply::with(QByteArray(MANY, '[') + QByteArray(MANY, ']')))},
        {"a megabyte of error text", Refused, regardless(Reply::with('{' + member("error", megabyte()) + '}'))},
        {"null", Null, regardless(Reply::with("null"))},
        {"the wrong shape", WrongShape, otherShape},
        {"numbers for texts", WronglyTyped, everyValue("-1.5e300")},
        {"truths for texts", WronglyTyped, everyValue("true")},
        {"objects for texts", Nested, everyValue(R"({"a": null, "b": []})")},
        {"ten thousand entries", Many, tenThousand},
        {"megabyte-long values", Long, everyValue(megabyte(), textOf(4'000))},
        {"no network", Offline, regardless(Reply::forwarded())},
    };
    return faults;
}

}  // namespace mirea
