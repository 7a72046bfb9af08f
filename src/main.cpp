/*
 * Turns the command line into an exit code: main() picks the action and run() either hands a
 * notification to a running app or becomes the app itself. run() builds the settings first, then
 * the Qt application, the platform services, the window and the app, each resting on those before
 * it. Errors in settings or storage travel up as exceptions to main(), which prints them.
 */
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcessEnvironment>
#include <QQuickWindow>
#include <QScreen>

#include <iostream>

#include "RuvApp.h"
#include "platform/SealedStore.h"
#include "platform/SystemClock.h"
#include "platform/SystemDevice.h"
#include "platform/SystemKeyring.h"
#include "theme/app/CustomTheme.h"

namespace mirea {
namespace {

// Sets wrong options and settings apart from a StoreError, which ends with EXIT_FAILURE.
constexpr int EXIT_USAGE = 2;
constexpr auto HELP = R"(Usage: mirea [--notification JSON]
ミレア賃貸検索, the rental-housing search.

  --notification JSON  open a push notification in the running app, or launch the app with it
  --help               show this text
  --version            show the version

Settings, from the environment:
  MIREA_BASE_URL       the server's address; required unless it was given at build time
  MIREA_DATA_DIR       the data folder
  MIREA_PLATFORM       IOS or AND
  MIREA_POSITION       latitude,longitude or off or none; unset for the device's own
  MIREA_PUSH           granted, denied or unsupported
  MIREA_TEST_BASE_URL, MIREA_IOS_STORE_URL, MIREA_ANDROID_STORE_URL, MIREA_PLATFORM_MAP_URL, MIREA_WEB_MAP_URL
)";

int print(const char* text) {
    std::cout << text;
    return EXIT_SUCCESS;
}

int fail(const char* message, int exitCode) {
    std::cerr << "mirea: " << message << '\n';
    return exitCode;
}

/// QCoreApplication::applicationDirPath, before the application object exists.
QString programFolder() {
    // The link leads to the running executable on Linux, and canonicalPath() resolves it and drops
    // the file name.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

/// The stage at its own size, or as large as the screen has room for.
QSize phoneShapeOn(const QScreen& screen) {
    // Leaves a margin of 8 percent: a free area of 1920 by 1000 gives 1766.4 by 920, and each side
    // is then capped at the stage's.
    const QSizeF room = QSizeF(screen.availableSize()) * 0.92;
    return Stage::viewportIn(room.boundedTo({Stage::WIDTH, Stage::HEIGHT})).size().toSize();
}

int run(int argc, char** argv, const std::optional<QString>& notification) {
    const auto environment = QProcessEnvironment::systemEnvironment();
    // Tried before the settings are parsed and any graphics start, since a delivered notification
    // leaves this process nothing more to do.
    if (notification && NotificationInbox::deliver(Settings::dataDirIn(environment), *notification))
        return EXIT_SUCCESS;
    const Settings& settings = Settings::current() = Settings::parse(environment);

    // The atlases decode while the application object loads the graphics driver, which takes as long.
    CustomTheme::prefetch(programFolder());
    // The web engine needs this, and is not loaded until a page opens.
    QGuiApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QGuiApplication application(argc, argv);
    // Locals go in reverse order, so the app is destroyed before its window, and the store before
    // the keyring it points to.
    SystemClock clock;
    SystemKeyring keyring;
    SealedStore store(settings.dataDir, &keyring);
    SystemDevice device(settings);
    // Handed over before the app is built, so that it is already there when RuvApp starts.
    if (notification) device.push().setLaunchNotification(*notification);

    QQuickWindow window;
    window.setTitle("ミレア賃貸検索");
    window.resize(phoneShapeOn(*window.screen()));
    RuvApp app(window);
    window.show();
    return QGuiApplication::exec();
}

}  // namespace
}  // namespace mirea

int main(int argc, char** argv) try {
    using namespace mirea;
    const std::string_view option = argc > 1 ? argv[1] : "";
    if (argc == 1) return run(argc, argv, std::nullopt);
    if (argc == 2 && option == "--help") return print(HELP);
    if (argc == 2 && option == "--version") return print("mirea " MIREA_VERSION "\n");
    if (argc == 3 && option == "--notification") return run(argc, argv, argv[2]);
    // Options match by exact count, so --notification without its JSON, or --help with a word
    // after it, ends here.
    return fail("unknown or incomplete option; see mirea --help", EXIT_USAGE);
} catch (const mirea::SettingsError& error) {
    return mirea::fail(error.what(), mirea::EXIT_USAGE);
} catch (const mirea::StoreError& error) {
    return mirea::fail(error.what(), EXIT_FAILURE);
}
