/*
 * Checks three helpers that turn one value into another, for digits, addresses and records, mostly
 * by tables of input and expected output.
 */
#include <gmock/gmock.h>

#include "support/Printers.h"
#include "utils/AddCommaForPrice.h"
#include "utils/CheckUrlUtil.h"
#include "utils/ObjectClone.h"

namespace mirea {
namespace {

// Each run is grouped by itself, from its right end. That holds after a point too, so "1234.5678"
// becomes "1,234.5,678", while full-width digits stay as they are.
TEST(TextUtilitiesTest, CommasGroupEveryRunOfAsciiDigits) {
    const std::pair<QString, QString> cases[] = {
        {"", ""},
        {"999", "999"},
        {"1000", "1,000"},
        {"1234567", "1,234,567"},
        {"1234.5678", "1,234.5,678"},
        {"52000円～152000円", "52,000円～152,000円"},
        {"５２０００", "５２０００"},
    };
    for (const auto& [text, grouped] : cases) {
        EXPECT_EQ(AddCommaForPrice::addComma(text), grouped);
    }
    // A null QString equals an empty one, so only isNull() can show that null stays null.
    EXPECT_TRUE(AddCommaForPrice::addComma({}).isNull());
}

TEST(TextUtilitiesTest, EachAddressBecomesALinkAsItIsWritten) {
    const auto link = [](const QString& address) {
        return "<u><a href=\"" + address + R"(" target="_blank">)" + address + "</a></u>";
    };
    const std::pair<QString, QString> cases[] = {
        {"詳細はHTTPS://A.jp/x。", "詳細は" + link("HTTPS://A.jp/x") + "。"},
        {"xftp://a.jp. (http://b/+$;?%,!#~*:@&=_-)",
         "x" + link("ftp://a.jp.") + " (" + link("http://b/+$;?%,!#~*:@&=_-") + ")"},
        {"http://a\u212A", link("http://a") + "\u212A"},
        {"http:// a.jp <b>", "http:// a.jp <b>"},
    };
    for (const auto& [text, linked] : cases) {
        EXPECT_EQ(CheckUrlUtil::CheckUrlLink(text), linked);
    }
}

TEST(TextUtilitiesTest, ACloneEqualsItsOriginal) {
    // Nested on purpose: a list that holds a record, next to a null field.
    const Record record{{"rent", 52000}, {"note", nullptr}, {"rooms", Value::List{"和室", Record{{"ev", true}}}}};
    EXPECT_EQ(ObjectClone::clone(record), record);
    EXPECT_TRUE(ObjectClone::clone(Value()).isAbsent());
}

}  // namespace
}  // namespace mirea
