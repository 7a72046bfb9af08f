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
constexpr qsizetype REGISTERED_LENGTH = 60'000;
constexpr qsizetype PASTED_LENGTH = 1'000'000;
// The server takes a megabyte at most, and a kanji is sent as nine bytes.
const QString NAME(REGISTERED_LENGTH, u'名');
const QString ADDRESS = QString("Midori 1-2 ").repeated(REGISTERED_LENGTH / 11);
const QString PASTED_NAME(PASTED_LENGTH, u'貼');
const QString PASTED_ADDRESS = QString("Wakaba 3-4 ").repeated(PASTED_LENGTH / 11);

/// Registers a name and an address of runaway length, and opens the form that they prefill. A paste of a million
/// characters at the start of each fills its editor as full as it gets.
void openRunawayRegistration(TimedApp& app, Applicant& user) {
    user.openPersonalInfo();
    user.fillPersonalInfo();
    user.confirm();
    user.send();
    Record registered = app.server.last(REGISTRATION_SCRIPT).fields;
    registered.merge({{"shimei", NAME}, {"address", ADDRESS}});
    ServerUser(*app.devServer, UuidController::uuid()).post(REGISTRATION_SCRIPT, registered);
    user.openPersonalInfo();
    for (const auto& [caption, text, isMultiline] :
         {std::tuple("氏名", PASTED_NAME, false), {"｜住所｜", PASTED_ADDRESS, true}}) {
        app.tap(*user.controls<TextInput>(caption).at(0));
        app.pressKey(Qt::Key_Home, isMultiline ? Qt::ControlModifier : Qt::NoModifier);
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
    if (name.text() != QString(keysInName, 'x') + PASTED_NAME + NAME ||
        address.text() != QString(keysInAddress, 'x') + PASTED_ADDRESS + ADDRESS) {
        throw std::runtime_error("The keys did not land where they were typed");
    }
    return {{"a key at the start of a name of a million characters, to its frame", inName, "a frame at 60 Hz", FRAME_MS,
             "ms", 1},
            {"the same in an address of several lines", inAddress, "a frame at 60 Hz", FRAME_MS, "ms", 1}};
}

}  // namespace mirea
