/*
 * Checks how Settings::parse turns environment variables into settings. The helper parse builds an
 * environment of its own, so the variables of the machine running the tests have no influence. One
 * test compares defaults with given values, the other expects an error that names the offending
 * variable.
 */
#include <QDir>
#include <QProcessEnvironment>

#include <gmock/gmock.h>

#include "platform/Settings.h"
#include "support/Printers.h"

namespace mirea {
namespace {

Settings parse(const QMap<QString, QString>& variables) {
    QProcessEnvironment environment;
    // Inserted first, so that a test may replace it. Without it, tests of other variables would
    // fail over the missing base address.
    environment.insert("MIREA_BASE_URL", "https://example.test/");
    for (const auto& [name, value] : variables.asKeyValueRange()) {
        environment.insert(name, value);
    }
    return Settings::parse(environment);
}

TEST(Settings, TheEnvironmentOverridesTheDefaults) {
    const Settings defaults = parse({});
    EXPECT_EQ(defaults.platform, "AND");
    EXPECT_EQ(defaults.push, Settings::Push::Granted);
    EXPECT_EQ(defaults.positioning, Settings::Positioning::Device);

    const Settings given = parse({{"MIREA_BASE_URL", "http://127.0.0.1:8080"},
                                  {"MIREA_IOS_STORE_URL", "https://store.test/app?id=1"},
                                  {"MIREA_DATA_DIR", "data"},
                                  {"MIREA_PLATFORM", "IOS"},
                                  {"MIREA_POSITION", "34.5, -135.25"},
                                  {"MIREA_PUSH", "denied"}});
    // The base address gains the slash it lacked.
    EXPECT_EQ(given.baseUrl, "http://127.0.0.1:8080/");
    EXPECT_EQ(given.iosStoreUrl, "https://store.test/app?id=1");
    // A relative folder is resolved against the current one.
    EXPECT_EQ(given.dataDir, QDir::currentPath() + "/data");
    EXPECT_TRUE(given.isIos());
    EXPECT_EQ(given.positioning, Settings::Positioning::Fixed);
    // The space after the comma is accepted, and the longitude may be negative.
    EXPECT_EQ(given.position, (Position{34.5, -135.25}));
    EXPECT_EQ(given.push, Settings::Push::Denied);
    EXPECT_EQ(parse({{"MIREA_POSITION", "off"}}).positioning, Settings::Positioning::Off);
    EXPECT_EQ(parse({{"MIREA_POSITION", "none"}}).positioning, Settings::Positioning::None);
}

TEST(Settings, AMissingOrMalformedOneIsNamed) {
    // An empty base address counts as missing. A query is refused there, though the store address
    // above may have one. Platform names are case-sensitive, and latitude ends at 90. "nan" needs
    // a check of its own kind, since tests such as "less than -90" or "greater than 90" are both
    // false for it.
    const std::pair<const char*, const char*> cases[] = {
        {"MIREA_BASE_URL", ""},
        {"MIREA_BASE_URL", "example.test"},
        {"MIREA_BASE_URL", "https://example.test/?a=1"},
        {"MIREA_TEST_BASE_URL", "http://"},
        {"MIREA_WEB_MAP_URL", "file:///maps"},
        {"MIREA_PLATFORM", "ios"},
        {"MIREA_POSITION", "34.5"},
        {"MIREA_POSITION", "91,0"},
        {"MIREA_POSITION", "nan,0"},
        {"MIREA_POSITION", "1,2,3"},
        {"MIREA_PUSH", "yes"},
    };
    for (const auto& [name, value] : cases) {
        // The variables are captured by value, and the result of parse is dropped, since only the
        // exception matters.
        const auto attempt = [variables = QMap<QString, QString>{{name, value}}] { parse(variables); };
        // The message has to begin with the variable's name, so that the user knows which one to
        // correct.
        EXPECT_THAT(attempt, testing::ThrowsMessage<SettingsError>(testing::StartsWith(name))) << value;
    }
}

}  // namespace
}  // namespace mirea
