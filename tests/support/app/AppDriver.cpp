/*
 * Runs the app against a ScriptedServer and moves it from one settled state to the next. The
 * constructor points the app's settings at that server, open() creates the app, and start() and
 * launch() carry it further. After an action, settle() waits until the requests still running are
 * no more than the clients whose replies are held.
 */
#include "support/app/AppDriver.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "Root.h"
#include "kit/controls/Alert.h"
#include "networkutil/AbstractNetworkController.h"
#include "networkutil/LoadingOverlay.h"
#include "screens/ScreenController.h"

namespace mirea {
namespace {

QString compact(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

}  // namespace

// The development server is started while `server` is being initialised, which works only because
// `devServer` is declared before it. That order also lets it outlive the server that forwards to
// it.
AppDriver::AppDriver(const QString& upstream) : server(upstream.isEmpty() ? devServer.emplace().baseUrl() : upstream) {
    Settings::current().baseUrl = server.baseUrl();
    Settings::current().platform = Settings::ANDROID;
}

void AppDriver::open() {
    // A second call destroys the running app before it builds the new one.
    _app.emplace(window);
}

void AppDriver::start() {
    if (!_app) open();
    if (!waitUntil([] { return !Root::current().items().empty(); })) throw std::runtime_error("The app does not load");
    settle();
    // The splash goes.
    advance(150ms);
}

void AppDriver::launch() {
    start();
    advance(1s);
}

void AppDriver::settle() {
    StageDriver::settle();
    // With two requests running and one of them held, 2 <= 1 keeps waiting; once the other is
    // answered, 1 <= 1 lets the test go on.
    if (!waitUntil([this] { return AbstractNetworkController::runningRequests() <= server.waitingClients(); })) {
        throw std::runtime_error("A request is neither answered nor held");
    }
    StageDriver::settle();
}

std::string AppDriver::screen() {
    const StackScreenNavigator* navigator = ScreenController::navigator();
    return navigator ? navigator->activeScreen()->objectName().toStdString() : "";
}

QString AppDriver::alert() {
    const std::vector<Alert*> alerts = all<Alert>();
    if (alerts.empty()) return {};
    return (texts(&alerts.front()->header()) + texts(&alerts.front()->content())).join('\n');
}

QString AppDriver::overlay() {
    const std::vector<LoadingOverlay*> overlays = all<LoadingOverlay>(&Root::current());
    return overlays.empty() ? QString() : texts(overlays.front()).join(' ');
}

void AppDriver::chooseInMenu(const QString& item) {
    tap("menu_button");
    finishAnimations();
    // The same text may also stand on the page, so the last match is tapped.
    tap(item, findAll(item).size() - 1);
    finishAnimations();
}

void AppDriver::reactivate() {
    device.deactivate();
    advance(1s);
    device.activate();
    settle();
    advance(500ms);
}

void AppDriver::openNotification(const QString& unitId, const QString& text) {
    device.push().openNotification(notificationPayload(unitId, text));
    settle();
}

// For unit "7", iOS gets "jyuto_id" beside "aps" at the top level. Android gets an object whose
// inner value is itself JSON written as a string, so it has to be made compact before it is put
// in.
QString AppDriver::notificationPayload(const QString& unitId, const QString& text) {
    if (Settings::current().isIos()) {
        return compact({{"jyuto_id", unitId}, {"aps", QJsonObject{{"alert", QJsonObject{{"body", text}}}}}});
    }
    return compact(
        {{"data", QJsonObject{{"com.nifcloud.mbaas.Data", compact({{"jyuto_id", unitId}, {"body", text}})}}}});
}

}  // namespace mirea
