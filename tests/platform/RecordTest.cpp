/*
 * Checks Record, an ordered map from text to Value, and the byte format that serialise and
 * deserialise share. The Record tests cover lookups, changes after copying, and equality. The last
 * test sends a nested value through both functions and then feeds deserialise bytes that are too
 * long, unknown or cut short.
 */
#include <gmock/gmock.h>

#include "platform/Serialisation.h"
#include "support/Printers.h"

namespace mirea {
namespace {

TEST(Record, TellsAbsentFromNullFromEmptyAndShowsAnyValueAsText) {
    const Record record{{"null", nullptr}, {"empty", ""}, {"list", Value::List{"2.0.27", 1e21, -0.5, true}}};
    // Looking up a key in an absent value gives absent again, so lookups can be chained without
    // checks between them.
    EXPECT_TRUE(record["missing"]["deeper"].isAbsent());
    EXPECT_TRUE(record["null"].isNull());
    EXPECT_TRUE(record["empty"].hasValue());
    // The three cases differ as values but share the empty text, so text() cannot tell them apart.
    EXPECT_EQ(record.text("missing") + record.text("null") + record.text("empty"), "");
    EXPECT_EQ(record.text("list"), "2.0.27,1000000000000000000000,-0.5,true");
}

TEST(Record, KeepsItsOrderThroughChangesThatItsCopiesDoNotSee) {
    Record record;
    for (int number = 0; number < 100; ++number) {
        record.set(std::to_string(number), number);
    }
    const Record copy = record;
    record.remove("0");
    record.merge({{"1", "replaced"}, {"new", "added"}});

    // 100 members, less "0", plus "new". Replacing "1" keeps its place, which is now the first.
    EXPECT_EQ(record.size(), 100);
    EXPECT_EQ(record.begin()->value, "replaced");
    EXPECT_EQ(std::prev(record.end())->key, "new");
    EXPECT_FALSE(record.contains("0"));
    for (int number = 0; number < 100; ++number) {
        EXPECT_EQ(copy[std::to_string(number)], number);
        // False for 0, which is absent, and for 1, which now holds a text. The copy still has both
        // numbers.
        EXPECT_EQ(record[std::to_string(number)] == number, number > 1);
    }
}

TEST(Record, IsEqualByMembersInAnyOrder) {
    const Record record{{"a", 1}, {"b", nullptr}};
    EXPECT_EQ(record, (Record{{"b", nullptr}, {"a", 1}}));
    EXPECT_NE(record, (Record{{"a", "1"}, {"b", nullptr}}));
    // A member holding an absent value differs from one holding null, even though key and count
    // agree.
    EXPECT_NE(record, (Record{{"a", 1}, {"b", {}}}));
    // The shorter record stands on the left, so comparing only its own members would wrongly find
    // the two equal.
    EXPECT_NE((Record{{"a", 1}}), record);
}

TEST(Serialisation, KeepsEveryKindOfValueAndRejectsOtherBytes) {
    const Value value = Record{{"absent", {}},
                               {"null", nullptr},
                               {"", ""},
                               {"名前", "山田🏠"},
                               {"nested", Value::List{true, false, 0.1, Record{{"deep", Value::List()}}}}};
    const QByteArray bytes = serialise(value);
    EXPECT_EQ(deserialise(bytes), value);
    EXPECT_THROW(deserialise(bytes + '\0'), SerialisationError);
    EXPECT_THROW(deserialise("\x7f"), SerialisationError);
    // Tries each proper prefix, from no bytes up to all but the last one.
    for (qsizetype size = 0; size < bytes.size(); ++size) {
        EXPECT_THROW(deserialise(bytes.first(size)), SerialisationError) << size;
    }
}

}  // namespace
}  // namespace mirea
