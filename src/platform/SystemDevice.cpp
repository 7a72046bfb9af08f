/*
 * Connects the app's Device interface to the desktop or phone through Qt, with the settings
 * deciding which parts are simulated. Application state changes become ACTIVATE and DEACTIVATE
 * events, and payloads from the inbox go to the push service along with the current active state.
 * Both arrive through callbacks that use this object's members.
 */
#include "platform/SystemDevice.h"

#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QHostAddress>
#include <QNetworkInformation>
#include <QWindow>

#include "platform/FixedGeolocation.h"
#include "platform/SystemGeolocation.h"
#include "platform/guarded.h"
#include "platform/namesLocalFile.h"

namespace mirea {
namespace {

LocalPushService::Behaviour pushBehaviour(const Settings& settings) {
    using enum PushService::Authorisation;
    // The token stays the same for one machine and data folder, and differs between two folders on
    // one machine. canonicalPath() is empty for a folder that does not exist, which is why the
    // folder must be there first.
    const QByteArray installation = QSysInfo::machineUniqueId() + QDir(settings.dataDir).canonicalPath().toUtf8();
    return {.isSupported = settings.push != Settings::Push::Unsupported,
            .answer = settings.push == Settings::Push::Granted ? Authorised : Denied,
            .token = QCryptographicHash::hash(installation, QCryptographicHash::Sha256).toHex()};
}

}  // namespace

// The inbox is declared last, so it is built after the push service and the active flag that its
// callback uses, and is destroyed before them.
SystemDevice::SystemDevice(const Settings& settings)
    : _settings(settings),
      _isActive(QGuiApplication::applicationState() == Qt::ApplicationActive),
      _push(pushBehaviour(settings)),
      _inbox(settings.dataDir, [this](const QString& payload) { onNotification(payload); }) {
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &SystemDevice::onStateChanged);
}

bool SystemDevice::isDesktop() const {
    return !QStringList{"android", "ios"}.contains(QGuiApplication::platformName());
}

bool SystemDevice::isOnline() {
    const QString host = QUrl(_settings.baseUrl).host();
    // A server on this machine can be reached without any network.
    if (host == "localhost" || QHostAddress(host).isLoopback()) return true;
    // The backend has to be loaded before instance() is used. Where none can be loaded, or the
    // reachability is unknown, the device counts as online.
    return !QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability) ||
           QNetworkInformation::instance()->reachability() != QNetworkInformation::Reachability::Disconnected;
}

void SystemDevice::openUrl(const QUrl& url) {
    // Addresses come from the server, and the system would as readily run a local file.
    if (namesLocalFile(url) || !url.isValid() || !QDesktopServices::openUrl(url))
        qWarning("An address could not be opened");
}

std::unique_ptr<Geolocation> SystemDevice::createGeolocation() {
    using Positioning = Settings::Positioning;
    // None gives no geolocation object at all, whereas Off still gives one, told by its first
    // argument that it is off.
    if (_settings.positioning == Positioning::None) return nullptr;
    if (_settings.positioning == Positioning::Device) return SystemGeolocation::create();
    return std::make_unique<FixedGeolocation>(_settings.positioning == Positioning::Off, _settings.position);
}

void SystemDevice::onStateChanged(Qt::ApplicationState state) {
    const bool isActive = state == Qt::ApplicationActive;
    // Several Qt states count as not active, so a change from inactive to hidden dispatches
    // nothing. The flag is updated before the event goes out, so listeners already see the new
    // state.
    if (std::exchange(_isActive, isActive) == isActive) return;
    guarded([this] { dispatchEvent(_isActive ? ACTIVATE : DEACTIVATE); });
}

void SystemDevice::onNotification(const QString& payload) {
    // Passes on the active state from before the windows are asked to come to the front, which
    // could change it.
    _push.openNotification(payload, _isActive);
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible()) window->requestActivate();
    }
}

}  // namespace mirea
