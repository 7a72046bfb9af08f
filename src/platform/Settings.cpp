/*
 * Builds the Settings from environment variables, with built-in defaults behind them. Each
 * variable becomes a Setting, which holds the raw text and offers one reader for each kind of
 * value; a reader that cannot accept the text throws a SettingsError naming the variable. The
 * process-wide settings start from the defaults alone, and parse() gives a full set for an
 * environment, which the caller has to assign to current() itself.
 */
#include "platform/Settings.h"

#include <QDir>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include <cmath>
#include <map>

#include "platform/isWebAddress.h"

namespace mirea {
namespace {

/// The text of one setting, and the ways to read it.
class Setting {
public:
    Setting(const QProcessEnvironment& environment, const char* name) : _name(name), _text(environment.value(name)) {
        static const std::map<std::string_view, const char*> defaults = {
#include "SettingDefaults.inc"
        };
        // A variable that is set but empty counts as unset. A name that the included defaults lack
        // makes at() throw std::out_of_range, so each new setting needs an entry there, even an
        // empty one.
        if (_text.isEmpty()) _text = defaults.at(name);
    }

    QString address() const {
        // Empty is accepted here, so a caller that needs an address must check for it, as parse()
        // does for the base address.
        if (_text.isEmpty()) return {};
        if (!isWebAddress(QUrl(_text, QUrl::StrictMode))) reject("an http or https address");
        return _text;
    }

    /// An address to which paths are appended.
    QString baseAddress() const {
        // A path appended after a query or a fragment would become part of it. Otherwise a slash
        // is added where it is missing: a text ending in "/app" comes back ending in "/app/".
        if (_text.contains('?') || _text.contains('#')) reject("an address without a query or a fragment");
        const QString text = address();
        return text.isEmpty() || text.endsWith('/') ? text : text + '/';
    }

    QString folder() const {
        // A relative folder is resolved against the working directory at the time of the call.
        if (!_text.isEmpty()) return QDir(_text).absolutePath();
        return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/mirea";
    }

    template <class Choice>
    Choice oneOf(std::initializer_list<std::pair<const char*, Choice>> choices) const {
        // Collects the words for the message, such as "MIREA_PLATFORM must be one of IOS, AND".
        // The match is exact, including case, and an empty text is refused like any other unknown
        // word.
        QStringList words;
        for (const auto& [word, choice] : choices) {
            if (_text == word) return choice;
            words << word;
        }
        reject("one of " + words.join(", ").toStdString());
    }

    Settings::Positioning positioning() const {
        using enum Settings::Positioning;
        if (_text.isEmpty()) return Device;
        if (_text == "off") return Off;
        // Any other text is taken for coordinates without a check; position() is what rejects a
        // misspelt word.
        return _text == "none" ? None : Fixed;
    }

    Position position() const {
        bool hasLatitude = false;
        bool hasLongitude = false;
        // The second part is everything after the first comma, so "35.5,139.5" is read as two
        // numbers while "1,2,3" fails on "2,3".
        const Position place{_text.section(',', 0, 0).toDouble(&hasLatitude),
                             _text.section(',', 1).toDouble(&hasLongitude)};
        // Written as what must hold, so that "nan", which fails every comparison, is refused too.
        const bool isOnEarth = std::abs(place.latitude) <= 90 && std::abs(place.longitude) <= 180;
        if (!hasLatitude || !hasLongitude || !isOnEarth) reject("latitude,longitude in degrees, off or none");
        return place;
    }

private:
    [[noreturn]] void reject(const std::string& expected) const {
        throw SettingsError(_name + " must be " + expected);
    }

    std::string _name;
    QString _text;
};

Settings read(const QProcessEnvironment& environment) {
    using enum Settings::Push;
    const auto setting = [&environment](const char* name) { return Setting(environment, name); };
    // Read once and used for two fields. The coordinates are parsed only when the positioning is
    // Fixed, since position() would reject "off", "none" and an empty text.
    const Setting position = setting("MIREA_POSITION");
    return {
        .baseUrl = setting("MIREA_BASE_URL").baseAddress(),
        .testBaseUrl = setting("MIREA_TEST_BASE_URL").baseAddress(),
        .platformMapUrl = setting("MIREA_PLATFORM_MAP_URL").baseAddress(),
        .webMapUrl = setting("MIREA_WEB_MAP_URL").baseAddress(),
        .iosStoreUrl = setting("MIREA_IOS_STORE_URL").address(),
        .androidStoreUrl = setting("MIREA_ANDROID_STORE_URL").address(),
        .dataDir = Settings::dataDirIn(environment),
        .platform =
            setting("MIREA_PLATFORM").oneOf<std::string_view>({{"IOS", Settings::IOS}, {"AND", Settings::ANDROID}}),
        .positioning = position.positioning(),
        .position = position.positioning() == Settings::Positioning::Fixed ? position.position() : Position(),
        .push = setting("MIREA_PUSH")
                    .oneOf<Settings::Push>({{"granted", Granted}, {"denied", Denied}, {"unsupported", Unsupported}}),
    };
}

}  // namespace

Settings Settings::parse(const QProcessEnvironment& environment) {
    Settings settings = read(environment);
    if (settings.baseUrl.isEmpty()) throw SettingsError("MIREA_BASE_URL is missing: set it to the server's address");
    return settings;
}

QString Settings::dataDirIn(const QProcessEnvironment& environment) {
    return Setting(environment, "MIREA_DATA_DIR").folder();
}

Settings& Settings::current() {
    // An empty environment leaves only the defaults. The base address is not required here, so it
    // may be empty until parsed settings are assigned.
    static Settings settings = read({});
    return settings;
}

}  // namespace mirea
