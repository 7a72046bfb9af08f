#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include "TimedApp.h"
#include "figures.h"
#include "kit/controls/Button.h"
#include "kit/controls/TextInput.h"
#include "kit/display/Leaf.h"
#include "networkutil/UuidController.h"
#include "support/ServerUser.h"
#include "support/app/Applicant.h"
#include "theme/app/CustomTheme.h"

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
/// What a keyboard commits at once.
const QString COMMITTED(PASTED_LENGTH, u'送');
/// As many as come of a key that a user holds down for some twenty seconds.
constexpr int HELD_KEYS = 500;

constexpr qsizetype NOTE_LENGTH = 10'000;
constexpr qsizetype LONG_NOTE_LENGTH = 1'000'000;
/// A note as a user writes one, in Japanese with some ASCII, and all in one paragraph: it wraps at its spaces and
/// between its kana and kanji into many lines.
const QString PROSE(
    "南向きの二階で日当たりが良く、駅まで歩いて7分です。 The kitchen was renewed in 2021, and a small dog "
    "is welcome. 入居は4月15日以降を希望します。 ");
const QString NOTE = PROSE.repeated(NOTE_LENGTH / PROSE.size() + 1).left(NOTE_LENGTH);
const QString LONG_NOTE = PROSE.repeated(LONG_NOTE_LENGTH / PROSE.size() + 1).left(LONG_NOTE_LENGTH);
/// Qt Quick's own editor, set as the notes editor would set it if it were nothing else.
constexpr std::string_view BARE_EDITOR =
    "TextEdit { textFormat: TextEdit.PlainText; wrapMode: TextEdit.Wrap; clip: true }";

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

/// From the press of a key where `move` puts the caret in what has the focus until its frame is on the display.
Seconds keyToFrameAfter(TimedApp& app, Qt::Key move, Qt::KeyboardModifiers modifiers = {}) {
    app.pressKey(move, modifiers);
    app.drawFrame();
    const Stopwatch watch;
    QTest::keyClick(&app.window, Qt::Key_X);
    app.settle();
    app.drawFrame();
    return watch.elapsed();
}

/// The same at the start of what has the focus.
Seconds keyAtStartToFrame(TimedApp& app, bool isMultiline) {
    return keyToFrameAfter(app, Qt::Key_Home, isMultiline ? Qt::ControlModifier : Qt::NoModifier);
}

/// From the press of a key at the start of the input until its frame is on the display.
Seconds keyToFrame(TimedApp& app, TextInput& input, bool isMultiline, int& keys) {
    ++keys;
    app.tap(input);
    return keyAtStartToFrame(app, isMultiline);
}

/// A key in a name and in an address of runaway length.
Figures runawayFigures(TimedApp& app, Applicant& user) {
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

/// What this process holds in memory, as the system counts it against the app.
double megabytesNow() {
    return megabytesOf(QCoreApplication::applicationPid(), "VmRSS");
}

/// The memory before and after a user holds `key` down in the input holding `text`, with the caret where `toMark`
/// puts it, each key drawn before the next comes. What is left of the text is to be `left`; then the input holds `text`
/// again.
std::pair<double, double> memoryAroundHeldKey(TimedApp& app, TextInput& input, const QString& text,
                                              const std::function<void()>& toMark, Qt::Key key, const QString& left) {
    input.setText(text);
    app.tap(input);
    toMark();
    app.drawFrame();
    const double before = megabytesNow();
    for (int pressed = 0; pressed < HELD_KEYS; ++pressed) {
        app.pressKey(key);
        app.drawFrame();
    }
    const double after = megabytesNow();
    if (input.text() != left) throw std::runtime_error("The held key did not delete where it was held");
    // What the keys left to undo goes, so that the next figure starts from the same memory.
    input.setText(text);
    return {before, after};
}

/// Keys held down next to the "…" of a name and of an address of a million characters, and a key after a keyboard's
/// commit of a megabyte at the end of the name.
Figures heldKeyFigures(TimedApp& app, Applicant& user) {
    TextInput& name = *user.controls<TextInput>("氏名").at(0);
    TextInput& address = *user.controls<TextInput>("｜住所｜").at(0);
    const auto [nameBefore, nameAfter] = memoryAroundHeldKey(
        app, name, PASTED_NAME, [&] { app.pressKey(Qt::Key_End); }, Qt::Key_Backspace, PASTED_NAME.chopped(HELD_KEYS));
    constexpr qsizetype SHOWN = TextEditor::MULTILINE_ROOM;
    const auto [addressBefore, addressAfter] = memoryAroundHeldKey(
        app, address, PASTED_ADDRESS,
        [&] {
            app.pressKey(Qt::Key_End, Qt::ControlModifier);
            app.pressKey(Qt::Key_Left);
        },
        Qt::Key_Delete, PASTED_ADDRESS.first(SHOWN) + PASTED_ADDRESS.sliced(SHOWN + HELD_KEYS));

    app.tap(name);
    app.pressKey(Qt::Key_End);
    QInputMethodEvent commit;
    commit.setCommitString(COMMITTED);
    QCoreApplication::sendEvent(app.window.focusObject(), &commit);
    app.settle();
    int keys = 0;
    const auto [afterCommit] = compareTimes([&] {
        ++keys;
        return keyToFrameAfter(app, Qt::Key_End);
    });
    if (name.text() != PASTED_NAME + COMMITTED + QString(keys, 'x')) {
        throw std::runtime_error("The keys did not land where they were typed");
    }
    return {{"memory after 500 Backspaces at the end of a name of a million characters", nameAfter,
             "the same with no key", nameBefore, "MB", 1.05},
            {"the same with 500 Deletes before the hidden rest of an address of several lines", addressAfter,
             "the same with no key", addressBefore, "MB", 1.05},
            {"a key after a keyboard's commit of a megabyte at the end of a name, to its frame", afterCommit,
             "a frame at 60 Hz", FRAME_MS, "ms", 1}};
}

/// Leaves the form of the personal information for the application form of a unit, through a notification of it.
void openApplicationForm(TimedApp& app) {
    app.openNotification("1");
    // The app asks first, as the form that it leaves holds what the user typed.
    app.tap("物件を見に行く");
    app.advance(2s);
    app.tap("trial_application_button");
}

/// Opens the notes editor from the application form, holding `note` as it does when the form comes back from its
/// review.
TextInput& openNotes(TimedApp& app, Button& opener, const QString& note) {
    app.tap(opener);
    auto& notes = app.find<TextInput>("common_mulitiline_input");
    notes.setText(note);
    return notes;
}

/// The notes editor's pop-up, with the overlay that it lies on: a pop-up's owner is its overlay.
Control& popUpOf(const TextInput& notes) {
    return *notes.owner()->owner();
}

/// A bare Qt Quick editor in the notes editor's look, where that shows its text, above everything on the stage.
QQuickItem& bareEditorOver(TimedApp& app, const TextInput& notes, const QString& text) {
    QQuickItem& bare = createLeaf(Stage::current(), BARE_EDITOR);
    // What the look "common_mulitiline_input" gives a text.
    bare.setProperty("font", Fonts::font(CustomTheme::sRegularFontDiscription, 25));
    bare.setProperty("color", QColor(Qt::black));
    const QRectF room = notes.padding().inside(app.frameOf(notes));
    bare.setPosition(room.topLeft());
    bare.setSize(room.size());
    bare.setZ(Stage::current().popUps().z() + 1);
    bare.setProperty("text", text);
    return bare;
}

/// A key in the notes of an application that hold 10,000 characters, and in notes of a million. In one paragraph, a
/// key lays out all of its lines anew.
Figures notesFigures(TimedApp& app) {
    openApplicationForm(app);
    auto& opener = app.find<Button>("その他特記事項を入力");
    // Each note has an editor of its own, opened from the same field, so that each keeps what was typed in it. Only the
    // one that a trial times is shown, over the form: the others are as if closed.
    TextInput& notes = openNotes(app, opener, NOTE);
    QQuickItem& bare = bareEditorOver(app, notes, NOTE);
    popUpOf(notes).setShown(false);
    TextInput& longNotes = openNotes(app, opener, LONG_NOTE);
    const auto showAlone = [&](const QQuickItem& shown) {
        for (Control* popUp : {&popUpOf(notes), &popUpOf(longNotes)}) {
            popUp->setShown(popUp == &shown);
        }
        bare.setVisible(&bare == &shown);
    };
    const auto focusNotes = [&](TextInput& input) {
        showAlone(popUpOf(input));
        app.tap(input);
    };
    const auto focusBare = [&] {
        showAlone(bare);
        bare.forceActiveFocus();
    };

    int keysInNote = 0;
    int keysInLongNote = 0;
    int keysInBare = 0;
    const auto keyInNotes = [&](TextInput& input, int& keys) {
        ++keys;
        focusNotes(input);
        return keyAtStartToFrame(app, true);
    };
    const auto keyInBare = [&] {
        ++keysInBare;
        focusBare();
        return keyAtStartToFrame(app, true);
    };
    // The three run shuffled together, so that the million characters are held to the very time of the first figure,
    // and both ratios come from trials that found the machine alike.
    const auto [inNote, inLongNote, inBare] =
        compareTimes([&] { return keyInNotes(notes, keysInNote); },
                     [&] { return keyInNotes(longNotes, keysInLongNote); }, keyInBare);
    if (notes.text() != QString(keysInNote, 'x') + NOTE ||
        longNotes.text() != QString(keysInLongNote, 'x') + LONG_NOTE ||
        bare.property("text").toString() != QString(keysInBare, 'x') + NOTE) {
        throw std::runtime_error("The keys did not land where they were typed");
    }

    // What the first figure's frames show, for a look with MIREA_SCREENSHOTS.
    const auto screenshotAtStart = [&](const std::function<void()>& focus, const QString& name) {
        focus();
        app.pressKey(Qt::Key_Home, Qt::ControlModifier);
        app.screenshot(name);
    };
    screenshotAtStart([&] { focusNotes(notes); }, "typing-notes");
    screenshotAtStart(focusBare, "typing-bare-editor");
    return {{"a key at the start of a note of 10,000 characters in one paragraph, to its frame", inNote,
             "a bare TextEdit", inBare, "ms", 1.1},
            {"the same in a note of a million characters", inLongNote, "the note of 10,000", inNote, "ms", 1.1}};
}

}  // namespace

Figures typingFigures() {
    TimedApp app;
    app.launch();
    Applicant user(app);
    Figures figures = runawayFigures(app, user);
    std::ranges::move(heldKeyFigures(app, user), std::back_inserter(figures));
    std::ranges::move(notesFigures(app), std::back_inserter(figures));
    return figures;
}

}  // namespace mirea
