#pragma once

#include <QString>

#include <stdexcept>
#include <string_view>

#include "platform/Position.h"

class QProcessEnvironment;

namespace mirea {

/// A setting is missing or malformed. The message is one line, and names it.
struct SettingsError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What differs between installations. Each setting has a build-time default (see CMakeLists.txt in this folder), which
/// the environment variable of the same name overrides.
struct Settings {
    static constexpr std::string_view IOS = "IOS";
    static constexpr std::string_view ANDROID = "AND";

    enum class Positioning { Device, Fixed, Off, None };
    enum class Push { Granted, Denied, Unsupported };

    /// Throws SettingsError.
    static Settings parse(const QProcessEnvironment& environment);
    /// The data folder alone, whatever else is missing or malformed.
    static QString dataDirIn(const QProcessEnvironment& environment);
    /// The settings of this process: the build-time defaults until they are assigned.
    static Settings& current();

    bool isIos() const { return platform == IOS; }

    /// The two servers and the two map services end in "/". The test server may be empty.
    QString baseUrl;
    QString testBaseUrl;
    QString platformMapUrl;
    QString webMapUrl;
    QString iosStoreUrl;
    QString androidStoreUrl;
    QString dataDir;
    /// The platform word: IOS or ANDROID.
    std::string_view platform;
    Positioning positioning{};
    /// Where the device is when positioning is Fixed.
    Position position;
    Push push{};
};

}  // namespace mirea
