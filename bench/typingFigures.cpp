#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include "TimedApp.h"
#include "figures.h"
#include "kit/controls/TextInput.h"
#include "networkutil/UuidController.h"
#include "support/ServerUser.h"
#include "support/app/Applicant.h"

namespace mirea {
namespace {

constexpr auto REGISTRATION_SCRIPT = "user_data_regist.php";
constexpr qsizetype RUNAWAY_LENGTH = 60'000;
// The server takes a megabyte at most, and a kanji is sent as nine bytes.
const QString RUNAWAY_NAME(RUNAWAY_LENGTH, u'名');
const QString RUNAWAY_ADDRESS = QString("Midori 1-2 ").repeated(RUNAWAY_LENGTH / 11);

/// Registers a name and an address of runaway length, and opens the form that they prefill. A paste of as much again
/// at the start of each fills its editor as full as it gets.
void openRunawayRegistration(TimedApp& app, Applicant& user) {
    user.openPersonalInfo();
    user.fillPersonalInfo();
    user.confirm();
    user.send();
    Record registered = app.server.last(REGISTRATION_SCRIPT).fields;
    registered.merge({{"shimei", RUNAWAY_NAME}, {"address", RUNAWAY_ADDRESS}});
    ServerUser(*app.devServer, UuidController::uuid()).post(REGISTRATION_SCRIPT, registered);
    user.openPersonalInfo();
    for (const auto& [caption, text] : {std::pair("氏名", RUNAWAY_NAME), {"｜住所｜", RUNAWAY_ADDRESS}}) {
        app.tap(*user.controls<TextInput>(caption).at(0));
        app.pressKey(Qt::Key_Home, Qt::ControlModifier);
        QGuiApplication::clipboard()->setText(text);
        app.pressKey(Qt::Key_V, Qt::ControlModifier);
    }
}

/// From the press of a key at the start of the input until its frame is on the display.
Seconds keyToFrame(TimedApp& app, TextInput& input, bool isMultiline, int& keys) {
    ++keys;
    app.tap(input);
    app.pressKey(Qt::Key_Home, isMultiline ? Qt::ControlModifier : Qt::NoModifier);
    app.drawFrame();
    const Stopwatch watch;
    QTest::keyClick(&app.window, Qt::Key_X);
    app.settle();
    app.drawFrame();
    return watch.elapsed();
}

}  // namespace

Figures typingFigures() {
    TimedApp app;
    app.launch();
    Applicant user(app);
    openRunawayRegistration(app, user);
    app.drawOnlyWhenAsked();
    TextInput& name = *user.controls<TextInput>("氏名").at(0);
    TextInput& address = *user.controls<TextInput>("｜住所｜").at(0);
    int keysInName = 0;
    int keysInAddress = 0;
    const auto [inName, inAddress] = compareTimes([&] { return keyToFrame(app, name, false, keysInName); },
                                                  [&] { return keyToFrame(app, address, true, keysInAddress); });
    if (name.text() != QString(keysInName, 'x') + RUNAWAY_NAME + RUNAWAY_NAME ||
        address.text() != QString(keysInAddress, 'x') + RUNAWAY_ADDRESS + RUNAWAY_ADDRESS) {
        throw std::runtime_error("The keys did not land where they were typed");
    }
    return {
        {"a key at the start of a 60,000-character name, to its frame", inName, "a frame at 60 Hz", FRAME_MS, "ms", 1},
        {"the same in a 60,000-character address of several lines", inAddress, "a frame at 60 Hz", FRAME_MS, "ms", 1}};
}

}  // namespace mirea
