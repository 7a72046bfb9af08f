/*
 * Drives the app and times it with two stopwatches. Taps and arriving answer bytes restart both
 * through the event filter, while a parsed JSON answer restarts only the building one, so that its
 * time is the part of the whole that comes after parsing. Drawing is held back by suspending the
 * stage.
 */
#include "TimedApp.h"

#include <QCoreApplication>
#include <QNetworkReply>

#include "networkutil/JsonPerseNetworkController.h"

namespace mirea {

TimedApp::TimedApp() {
    // A filter on the application object sees the events of the main thread's objects before they
    // do, and so meets replies that the app creates on its own.
    QCoreApplication::instance()->installEventFilter(this);
    JsonPerseNetworkController::getInstance().addEventListener(RecordListReader::JSON_PARSE_SUCCESS, this,
                                                               [this] { _building.restart(); });
    open();
}

TimedApp::Time TimedApp::timeToLayOut(const std::function<void()>& action) {
    Stage::current().setSuspended(true);
    restart();
    action();
    const Time time{_whole.elapsed(), _building.elapsed()};
    Stage::current().setSuspended(_drawsOnlyWhenAsked);
    return time;
}

void TimedApp::drawOnlyWhenAsked() {
    _drawsOnlyWhenAsked = true;
    Stage::current().setSuspended(true);
}

void TimedApp::drawFrame() {
    Stage::current().setSuspended(false);
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&window, &request);
    // Back to the standing choice, and not simply to running.
    Stage::current().setSuspended(_drawsOnlyWhenAsked);
}

void TimedApp::drawWithPictures() {
    waitForPictures();
    drawFrame();
}

void TimedApp::searchForAll() {
    for (const char* name : {"article_search_button", "条件指定"}) {
        tap(name);
        drawFrame();
    }
    tap("custom_footer_search_button");
}

bool TimedApp::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window && event->type() == QEvent::MouseButtonRelease) restart();
    // A reply gets its bytes from the network thread as calls.
    auto* reply = event->type() == QEvent::MetaCall ? qobject_cast<QNetworkReply*>(watched) : nullptr;
    if (reply && reply->operation() == QNetworkAccessManager::PostOperation) {
        // One reply gets many such calls; the connection is still made once.
        connect(reply, &QNetworkReply::readyRead, this, &TimedApp::restart, Qt::UniqueConnection);
    }
    return false;
}

void TimedApp::restart() {
    _whole.restart();
    _building.restart();
}

}  // namespace mirea
