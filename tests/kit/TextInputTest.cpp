/*
 * Drives a one-line and a multi-line input with keys, touches, the clipboard and input method
 * events, and compares the text that code reads back with the text that the keys ought to leave. A
 * text longer than the editor has room for is shown cut, with a "…" as a mark for the rest, and
 * many of the tests edit right beside that mark. The bulk of them hand a table of edits to
 * expectEdits, which sets the text, taps the input, runs the keys and compares. Pastes, commits
 * and replacements go to whatever holds the focus, so an input has to be tapped or typed into
 * first. A few tests look below the input, at the item that does the editing, for its caret, its
 * shown text and the word being composed. Recorded event sequences are replayed from files, with
 * the caret checked after each event.
 */
#include <QClipboard>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickTextDocument>
#include <QStyleHints>
#include <QTest>
#include <QTextDocument>

#include "kit/controls/Button.h"
#include "kit/controls/TextArea.h"
#include "kit/controls/TextInput.h"
#include "support/ui/KitTest.h"

namespace mirea {
namespace {

// One page with both kinds of input is built for each test, so a test can loop over `line` and
// `lines` and run the same keys in each. The fixture holds plain pointers to them and deletes
// nothing itself.
class TextInputTest : public KitTest {
protected:
    void SetUp() override {
        // The base goes first, since the lines after it already build on its stage.
        KitTest::SetUp();
        page = &stage.add<ScrollContainer>(VerticalLayout{.gap = 20, .align = Align::Stretch});
        page->setAnchors(Anchors::fill());
        line = &page->add<TextInput>("common_input");
        lines = &page->add<TextInput>("common_mulitiline_input");
        // The button gives the tests a place to tap that takes the focus away from an input. It is
        // found by its label, so tap("完了") stands for "the user is done".
        page->add<Button>(QString("完了"));
    }

    /// Keys that edit a text, and the text that they leave.
    struct Edit {
        const char* name;
        // The lambdas capture the locals of their test by reference. That holds because
        // expectEdits runs them before it returns and keeps none of them.
        std::function<void()> keys;
        // Worked out when the table is built, before any key is pressed, so it can't depend on
        // what the keys do. A check in the middle of an edit has to stand inside `keys`.
        QString expected;
    };

    // An image with nothing but a height, which pushes what follows it down the page until the
    // page has something to scroll.
    void addSpace(qreal height) { page->add<Image>().setFixedHeight(height); }
    // Goes through the real clipboard, and so overwrites what an earlier cut or copy put there. A
    // test that wants to see what was cut has to read the clipboard before it pastes.
    void paste(const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        pressKey(Qt::Key_V, Qt::ControlModifier);
    }
    void undo() { pressKey(Qt::Key_Z, Qt::ControlModifier); }
    void redo() { pressKey(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }
    /// As from a palette of symbols, with nothing composed.
    void commit(const QString& text) {
        // The event has an empty composed string, so it also ends a word in the making:
        // compose("か") and then commit("か") leaves one "か" and not two.
        QInputMethodEvent event;
        event.setCommitString(text);
        QCoreApplication::sendEvent(window.focusObject(), &event);
        settle();
    }
    /// As a keyboard puts `text` in place of `length` characters from `from` on, counted from the caret, and
    /// composes `composed` there.
    void replaceAround(const QString& text, int from, int length, const QString& composed = {}) {
        // With the caret at 6 in "abcdef", a `from` of -3 and a `length` of 1 name the "d", and an
        // "X" in its place gives "abcXef". A length of 0 enters the text without taking anything,
        // and an empty `text` only deletes.
        QInputMethodEvent event(composed, {});
        event.setCommitString(text, from, length);
        QCoreApplication::sendEvent(window.focusObject(), &event);
        settle();
    }
    /// With Home and End, what reaches the start and the end of the input's text.
    Qt::KeyboardModifiers wholeText(const TextInput* input) const {
        // In several lines Home and End alone stop at the ends of the caret's own line, so Ctrl is
        // needed to reach the ends of the text. One line needs no modifier.
        return input == lines ? Qt::ControlModifier : Qt::NoModifier;
    }
    /// What the input shows whole of a text that is set.
    qsizetype roomOf(const TextInput* input) const {
        // The mark is not counted: a text of this many characters and 5,000 more shows as the
        // first part and a "…" after it. The tests build their texts from this length so that they
        // know where the cut falls.
        return input == lines ? TextEditor::MULTILINE_ROOM : TextEditor::ONE_LINE_ROOM;
    }
    /// Makes each edit in the input after giving it `text` anew, so that no edit undoes the one before it.
    void expectEdits(TextInput& input, const QString& text, std::initializer_list<Edit> edits) {
        for (const auto& [name, keys, expected] : edits) {
            // An edit that was undone leaves the input with just the text that comes next, and
            // setting an equal text is no change. Emptying the input first makes the next call a
            // real one, so each edit starts from a fresh text.
            input.setText({});
            input.setText(text);
            tap(input);
            keys();
            // Compared inside EXPECT_TRUE and not with EXPECT_EQ, since a failure would otherwise
            // print tens of thousands of characters. The two sizes usually tell which part was
            // lost or doubled.
            EXPECT_TRUE(input.text() == expected) << name << (&input == lines ? ", in several lines" : "") << ": "
                                                  << input.text().size() << " characters, not " << expected.size();
        }
    }

    /// The item of Qt Quick's in which the input's text is edited.
    const QQuickItem* editorLeaf(TextInput& input) {
        // An item that lacks the property gives an invalid QVariant, so the first item with a
        // valid "cursorPosition" is the one that edits. Finding it by property needs no private Qt
        // headers.
        for (const QQuickItem* item : all<TextEditor>(&input).front()->findChildren<QQuickItem*>()) {
            if (item->property("cursorPosition").isValid()) return item;
        }
        // Callers use the result at once without a check, so a missing editor ends the test with
        // an exception and not with a null pointer.
        throw std::runtime_error("The input has no editor");
    }
    /// Where the caret, the anchor and what is composed lie outside the leaf's document, if they do.
    std::optional<std::string> outsideText(TextInput& input) {
        const QQuickItem& leaf = *editorLeaf(input);
        // A QTextDocument counts the separator that ends its last paragraph as a character. "abc"
        // counts 4, and 4 - 1 gives 3, the last place where a caret may stand.
        const int length =
            leaf.property("textDocument").value<QQuickTextDocument*>()->textDocument()->characterCount() - 1;
        for (const char* name : {"cursorPosition", "selectionStart", "selectionEnd"}) {
            const int at = leaf.property(name).toInt();
            // A position equal to the length is still inside: it is the caret behind the last
            // character.
            if (at < 0 || at > length) {
                return QString("its %1 is %2 in a text of %3").arg(name).arg(at).arg(length).toStdString();
            }
        }
        return std::nullopt;
    }

    /// Gives the input the events of a sequence that was found from outside, and checks after each that its caret, its
    /// anchor and what is composed lie within its text. The file holds UTF-16 texts in base64, so that half a pair
    /// survives.
    void replayCase(const QString& name) {
        QFile file(QString(MIREA_KIT_CASES) + "/" + name);
        // A failed assertion returns from this function and not from the test that called it, so a
        // loop over several files goes on to the next one.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QJsonObject sequence = QJsonDocument::fromJson(file.readAll()).object();
        TextInput& input = sequence["multiline"].toBool() ? *lines : *line;
        // Two bytes make one UTF-16 unit, so four bytes give a QString of size 2, taken in the
        // byte order of the machine. A field that the event doesn't have gives an empty string.
        // The QString copies the units, so it outlives the byte array.
        const auto text = [](const QJsonObject& event, const char* field) {
            const QByteArray units = QByteArray::fromBase64(event[field].toString().toLatin1());
            return QString(reinterpret_cast<const QChar*>(units.data()), units.size() / 2);
        };
        const QJsonArray events = sequence["events"].toArray();
        for (qsizetype step = 0; step < events.size(); ++step) {
            const QJsonObject event = events[step].toObject();
            const auto key = static_cast<Qt::Key>(event["key"].toInt());
            const auto modifiers = static_cast<Qt::KeyboardModifiers>(event["mods"].toInt());
            // The number tells what kind of event follows: a plain key, a key with the text that
            // it enters, an input method event, a paste, a text set by code, a tap on the button,
            // or a tap inside the input. A new kind needs its own case here, since an unknown
            // number does nothing and the check after the switch would still pass.
            switch (event["k"].toInt()) {
                case 0:
                    pressKey(key, modifiers);
                    break;
                case 1:
                    // Sent with its own text because the recorded text need not be what the key
                    // would normally give: it may even be half of a surrogate pair.
                    QTest::sendKeyEvent(QTest::Press, &window, key, text(event, "t"), modifiers);
                    QTest::sendKeyEvent(QTest::Release, &window, key, text(event, "t"), modifiers);
                    settle();
                    break;
                case 2: {
                    QList<QInputMethodEvent::Attribute> attributes;
                    // Added only when the event has the field, since a missing position is not the
                    // same as position 0. The length of 1 keeps the cursor in the composed word
                    // visible, where 0 would hide it.
                    if (event.contains("pc"))
                        attributes.push_back({QInputMethodEvent::Cursor, event["pc"].toInt(), 1, {}});
                    // Holds the start and the length of a selection in the text itself, not in the
                    // composed word. Qt applies it after the commit string has gone in.
                    if (event.contains("sel")) {
                        const QJsonArray selection = event["sel"].toArray();
                        attributes.push_back(
                            {QInputMethodEvent::Selection, selection[0].toInt(), selection[1].toInt(), {}});
                    }
                    QInputMethodEvent input(text(event, "p"), attributes);
                    // Missing numbers read as 0, so an event without "rs" and "rl" enters its text
                    // at the caret and replaces nothing.
                    input.setCommitString(text(event, "t"), event["rs"].toInt(), event["rl"].toInt());
                    QCoreApplication::sendEvent(window.focusObject(), &input);
                    settle();
                    break;
                }
                case 3:
                    paste(text(event, "t"));
                    break;
                case 4:
                    input.setText(text(event, "t"));
                    settle();
                    break;
                case 5:
                    tap("完了");
                    break;
                case 6: {
                    const QRectF frame = frameOf(input);
                    const QJsonArray xy = event["xy"].toArray();
                    // The two numbers are fractions of the input's frame, so that 0.5 and 0.5 hit
                    // its middle whatever size the layout gives it.
                    tapAt({frame.left() + frame.width() * xy[0].toDouble(),
                           frame.top() + frame.height() * xy[1].toDouble()});
                    break;
                }
            }
            // Checked after every event, since a later one may bring the caret back and hide the
            // step that went wrong. ADD_FAILURE lets the sequence go on, and the message reads
            // like "after event 3: its cursorPosition is 7 in a text of 5".
            if (const std::optional<std::string> outside = outsideText(input)) {
                ADD_FAILURE() << name.toStdString() << ", after event " << step << ": " << *outside;
            }
        }
    }

    ScrollContainer* page = nullptr;
    TextInput* line = nullptr;
    // Also serves as the test for which kind an input is: the helpers compare a pointer with this
    // one to choose the modifiers, the room and the line breaks to expect.
    TextInput* lines = nullptr;
};

TEST_F(TextInputTest, GivesBackExactlyWhatWasTypedOrSet) {
    for (TextInput* input : {line, lines}) {
        // Each sample would show a different kind of rewriting: markup taken as rich text, an
        // entity decoded, a pair of code units split, or a special space turned into a plain one
        // or trimmed at the end.
        for (const QString text : {"山田 taro+1@例.jp", "<b>a&amp;b</b>", " 𠮷\u00A0\u2028　"}) {
            type(*input, text);
            // Several lines write every line break that is entered as their own.
            EXPECT_EQ(input->text(), input == lines ? QString(text).replace(u'\u2028', u'\n') : text);
        }
        // Three characters repeated 11,000 times make 33,000.
        const QString longText = QString("長い ").repeated(11'000);
        input->setText(longText);
        settle();
        pressKey(Qt::Key_End, Qt::ControlModifier);
        type("!");
        EXPECT_TRUE(input->text() == longText + '!');

        // A reference to a running count and not a copy, so it goes on counting while the lines
        // below act. It is taken here, after the typing above, so that those changes are not in
        // it.
        const int& changes = count(*input, Control::CHANGE);
        input->setText("a\r\nb");
        // The same text set again is no change, and neither is the tap that follows it: the count
        // stays at 1. The text also keeps its "\r\n" as long as nobody edits it.
        input->setText("a\r\nb");
        tap(*input);
        EXPECT_EQ(input->text(), "a\r\nb");
        EXPECT_EQ(changes, 1);
    }
    type(*lines, "一\n二");
    EXPECT_EQ(lines->text(), "一\n二");
    // Typing into an input replaces its text, so an empty string empties it and leaves it focused
    // for the paste. The line break that comes at the end of a copied address is then dropped.
    type(*line, "");
    paste("a@example.jp\r\n");
    EXPECT_EQ(line->text(), "a@example.jp");
}

TEST_F(TextInputTest, KeepsWhatARunawayTextHasNoRoomForUnlessTheUserTakesItOut) {
    const QString runaway = QString("長い ").repeated(100'000);
    for (TextInput* input : {line, lines}) {
        input->setText(runaway);
        tap(*input);
        // Giving the input the focus and taking it away again must not write the shortened text
        // that the editor shows back over the whole one.
        tap("完了");
        EXPECT_TRUE(input->text() == runaway);
        tap(*input);
        type("!");
        // Where the "!" lands depends on where the tap put the caret, so the test doesn't ask for
        // a place. It checks that one character came in, and that without it the text is the old
        // one. The size has to be read before remove() changes the copy.
        QString edited = input->text();
        EXPECT_EQ(edited.size(), runaway.size() + 1);
        EXPECT_TRUE(edited.remove(u'!') == runaway);
        // Selecting everything selects the mark too, and deleting the mark deletes what it stands
        // for: nothing of the 300,000 characters may come back.
        pressKey(Qt::Key_A, Qt::ControlModifier);
        pressKey(Qt::Key_Backspace);
        EXPECT_EQ(input->text(), "");
    }
}

TEST_F(TextInputTest, AnEditNextToTheMarkOfARunawayTextKeepsTheRestUntilTheMarkGoes) {
    const QString rest = QString("後").repeated(50'000);
    // What the editor shows ends in a "…" of the text's own.
    for (TextInput* input : {line, lines}) {
        // The text's own "…" is the last character that fits, so the editor shows two of them side
        // by side: first the one that belongs to the text, then the mark. The test tells whether
        // the input mixes them up.
        const QString start = QString(roomOf(input) - 1, u'前') + u'…';
        const auto pressEnd = [&] { pressKey(Qt::Key_End, input == lines ? Qt::ControlModifier : Qt::NoModifier); };
        input->setText(start + rest);
        tap(*input);
        pressEnd();
        // End puts the caret behind the mark and Left puts it between the two "…", so the
        // Backspace takes the text's own and leaves the mark with all 50,000 characters behind it.
        pressKey(Qt::Key_Left);
        pressKey(Qt::Key_Backspace);
        EXPECT_TRUE(input->text() == start.chopped(1) + rest);
        pressEnd();
        type("!");
        EXPECT_TRUE(input->text() == start.chopped(1) + rest + '!');
        // A Backspace after the mark takes the last character that it stands for.
        pressKey(Qt::Key_Backspace);
        // The first Backspace took the "!", and this one acts on the mark: it takes one "後" from
        // the end of the rest, not the mark as a whole.
        pressKey(Qt::Key_Backspace);
        EXPECT_TRUE(input->text() == start.chopped(1) + rest.chopped(1));
        // An undo brings the rest back with its mark, whatever else it undoes.
        pressKey(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_TRUE(input->text().startsWith(start.chopped(1) + rest));

        pressKey(Qt::Key_A, Qt::ControlModifier);
        // Pasting over everything replaces the mark together with its rest, and the 100,000
        // characters pasted need a mark of their own. With the "!" the size is 100,001, and a
        // count of 1 shows that the key went in once.
        paste(rest + rest);
        type("!");
        EXPECT_EQ(input->text().size(), 2 * rest.size() + 1);
        EXPECT_EQ(input->text().count(u'!'), 1);
    }
    // What the lines of a multi-line box are written with is no matter for what it keeps.
    const QString start = QString(roomOf(lines) - 1, u'前') + u'…';
    // Only the end is compared, since an edit may rewrite the "\r\n" at the start as the editor's
    // own line break.
    lines->setText("一\r\n二" + start + rest);
    tap(*lines);
    pressKey(Qt::Key_End, Qt::ControlModifier);
    type("!");
    EXPECT_TRUE(lines->text().endsWith(rest + '!'));
}

TEST_F(TextInputTest, EveryEditOfARunawayTextLandsWhereItActsAndOnlyAnUndoBringsBackWhatTheMarkStandsFor) {
    const QString pasted = QString("貼").repeated(30'000);
    for (TextInput* input : {line, lines}) {
        const qsizetype SHOWN = roomOf(input);
        const QString head(SHOWN, u'前');
        const QString runaway = head + QString(50'000, u'後');
        // A cut that would split a line break or a character, and a text two characters longer than is shown whole.
        const QString brokenLine = QString(SHOWN - 1, 'a') + "\r\n" + QString(5'000, 'b');
        // The first half of the pair stands at index SHOWN - 1 and the second at SHOWN, so a cut
        // made by counting alone would part them. The same holds for the "\r\n" of the text above.
        const QString pair = QString(SHOWN - 1, 'a') + "𠮷" + QString(5'000, 'b');
        const QString twoMore(SHOWN + 2, 'a');
        // The text's own "…" just before the mark.
        const QString ownMark = head.chopped(1) + u'…' + QString(5'000, u'後');
        const auto toStart = [&] { pressKey(Qt::Key_Home, wholeText(input)); };
        const auto toEnd = [&] { pressKey(Qt::Key_End, wholeText(input)); };
        // Each edit is one expression joined by commas, pressed from left to right. What is
        // expected is put together from the parts of the whole text, so an edit that hits the
        // shown "…" and not the text behind it fails on the size alone.
        expectEdits(
            *input, runaway,
            {
                {"keys at the start", [&] { toStart(), type("xyz"); }, "xyz" + runaway},
                {"words composed at the start", [&] { toStart(), type("あい"), type("う"); }, "あいう" + runaway},
                {"a key undone, and another", [&] { toStart(), type("x"), undo(), type("z"); }, "z" + runaway},
                {"a key undone and redone, and another", [&] { toStart(), type("x"), undo(), redo(), type("y"); },
                 "xy" + runaway},
                {"a long paste and a key", [&] { toStart(), paste(pasted), type("y"); }, pasted + "y" + runaway},
                {"both undone", [&] { toStart(), paste(pasted), type("y"), undo(), undo(); }, runaway},
                {"both undone and redone", [&] { toStart(), paste(pasted), type("y"), undo(), undo(), redo(), redo(); },
                 pasted + "y" + runaway},
                {"a \"…\" after the mark", [&] { toEnd(), type("…"); }, runaway + "…"},
                {"a Backspace after the mark, and a \"…\"", [&] { toEnd(), pressKey(Qt::Key_Backspace), type("…"); },
                 runaway.chopped(1) + "…"},
                {"a Delete before the mark, and a \"…\"",
                 [&] { toEnd(), pressKey(Qt::Key_Left), pressKey(Qt::Key_Delete), type("…"); },
                 head + "…" + QString(50'000 - 1, u'後')},
                {"a Delete before the mark, undone",
                 [&] { toEnd(), pressKey(Qt::Key_Left), pressKey(Qt::Key_Delete), undo(); }, runaway},
                {"the mark replaced by a \"…\"", [&] { toEnd(), pressKey(Qt::Key_Left, Qt::ShiftModifier), type("…"); },
                 head + "…"},
                {"the mark and what stands before it replaced",
                 [&] {
                     // The first Shift+Left selects the mark and the second one the last "前"
                     // before it. The "z" then replaces both, and the 50,000 characters behind the
                     // mark go with it.
                     toEnd(), pressKey(Qt::Key_Left, Qt::ShiftModifier), pressKey(Qt::Key_Left, Qt::ShiftModifier),
                         type("z");
                 },
                 head.chopped(1) + "z"},
                {"all cut and pasted back",
                 [&] {
                     pressKey(Qt::Key_A, Qt::ControlModifier), pressKey(Qt::Key_X, Qt::ControlModifier);
                     // Checked between the cut and the paste, because pasting back would hide a
                     // loss. The clipboard must get the whole text and not what the editor shows,
                     // with its "…".
                     EXPECT_TRUE(input->text().isEmpty() && QGuiApplication::clipboard()->text() == runaway);
                     pressKey(Qt::Key_V, Qt::ControlModifier);
                 },
                 runaway},
            });
        // The mark comes right after a "…" of the text, but the Backspace behind the mark has to
        // take the last "後" of the rest and leave both of them alone.
        expectEdits(*input, ownMark,
                    {{"a Backspace after the mark after a \"…\" of the text",
                      [&] { toEnd(), pressKey(Qt::Key_Backspace); }, ownMark.chopped(1)}});
        // Once edited, the text of several lines has one kind of line break, as the editor writes its own.
        expectEdits(*input, brokenLine,
                    {{"a key at the cut of a line break", [&] { toStart(), type("x"); },
                      "x" + (input == lines ? QString(brokenLine).replace("\r\n", "\n") : brokenLine)}});
        expectEdits(*input, pair,
                    {{"a key at the cut of a pair of halves", [&] { toStart(), type("x"); }, "x" + pair}});
        // The mark stands for just two characters here. "b" goes behind it, two steps left lead
        // across "b" and the mark, and "c" goes before it: the room full of "a", then "c", the two
        // hidden "a" and "b", which makes "caab" at the end.
        expectEdits(*input, twoMore,
                    {{"keys on both sides of the mark",
                      [&] { toEnd(), type("b"), pressKey(Qt::Key_Left), pressKey(Qt::Key_Left), type("c"); },
                      QString(SHOWN, 'a') + "caab"}});
    }
}

TEST_F(TextInputTest, AnEditAfterAnUndoThatSelectsWhatItBringsBackActsOnThatSelection) {
    for (TextInput* input : {line, lines}) {
        const QString head(roomOf(input), u'前');
        const QString runaway = head + QString(5'000, u'後');
        // To the keys the mark is a single character, so one Shift+Left from the end selects it
        // and, with it, all that it stands for.
        const auto selectMark = [&] {
            pressKey(Qt::Key_End, wholeText(input)), pressKey(Qt::Key_Left, Qt::ShiftModifier);
        };
        // Typing a word of Japanese or a "…" composes it first, which takes two steps to undo: one
        // for the word and one for the selection that it replaced. After a single undo the mark is
        // therefore still gone, and a pasted "x…" directly follows the head as plain text.
        expectEdits(
            *input, runaway,
            {
                {"a key after the mark deleted, brought back and deleted again",
                 [&] {
                     // Follows the mark with "ab", deletes the selected "b" and moves away. The
                     // undo brings the "b" back selected, so the last Backspace takes that "b",
                     // although Home had put the caret at the start, and leaves the text with "a"
                     // at its end.
                     pressKey(Qt::Key_End, wholeText(input)), type("ab"), pressKey(Qt::Key_Left, Qt::ShiftModifier);
                     pressKey(Qt::Key_Backspace), pressKey(Qt::Key_Home, wholeText(input)), undo();
                     pressKey(Qt::Key_Backspace);
                 },
                 runaway + "a"},
                // Whatever the undo leaves selected goes to the clipboard whole, and comes back at the end.
                {"all deleted, brought back, cut and pasted",
                 [&] {
                     // Cleared so that the result is the same whether or not the undo selects what
                     // it brings back. With nothing selected, the cut leaves the clipboard empty
                     // and the paste enters nothing.
                     QGuiApplication::clipboard()->clear();
                     pressKey(Qt::Key_A, Qt::ControlModifier), pressKey(Qt::Key_Delete), undo();
                     pressKey(Qt::Key_X, Qt::ControlModifier), pressKey(Qt::Key_End, wholeText(input));
                     pressKey(Qt::Key_V, Qt::ControlModifier);
                 },
                 runaway},
                {"the mark replaced by a \"…\", undone", [&] { selectMark(), type("…"), undo(), undo(); }, runaway},
                {"the mark replaced by a word, undone, and a paste that ends in \"…\"",
                 [&] { selectMark(), type("あい"), undo(), paste("x…"); }, head + "x…"},
            });
    }
}

TEST_F(TextInputTest, WhatIsEnteredIntoAnEditorFilledToItsRoomIsDeletedAsItWasEntered) {
    for (TextInput* input : {line, lines}) {
        const QString runaway = QString(roomOf(input), u'前') + QString(5'000, u'後');
        const QString pasted(roomOf(input), u'貼');
        // Pastes as many characters as the editor has room for in front of the old text and adds
        // an "x". The caret ends up where the editor is full, which is where the next entry might
        // be hidden behind a mark instead of being shown.
        const auto fill = [&] { pressKey(Qt::Key_Home, wholeText(input)), paste(pasted), type("x"); };
        // One Backspace has to take one character of what was just entered: "かな" leaves "か", and
        // "山田" leaves "山". A word given up while it is composed leaves nothing to delete, so there
        // the "x" goes.
        expectEdits(*input, runaway,
                    {
                        {"a word and a Backspace", [&] { fill(), type("かな"), pressKey(Qt::Key_Backspace); },
                         pasted + "xか" + runaway},
                        {"a short paste and a Backspace", [&] { fill(), paste("山田"), pressKey(Qt::Key_Backspace); },
                         pasted + "x山" + runaway},
                        {"a word composed and given up, and a Backspace",
                         [&] { fill(), compose("か"), compose(""), pressKey(Qt::Key_Backspace); }, pasted + runaway},
                    });
    }
    // A letter that a digit input refuses enters nothing.
    const QString digits(roomOf(line) + 5'000, '1');
    line->setRestrict("0-9");
    line->setText(digits);
    tap(*line);
    pressKey(Qt::Key_Home);
    paste(QString(roomOf(line), '2'));
    // The "3" enters and the "a" is refused, so the Backspace takes the "3". If the refused letter
    // had left anything behind, the "3" would still be in the text.
    type("3a");
    pressKey(Qt::Key_Backspace);
    EXPECT_TRUE(line->text() == QString(roomOf(line), '2') + digits);
}

TEST_F(TextInputTest, AnUndoActsOnARunawayTextAsOnTheWholeText) {
    const QString rest(5'000, u'後');
    for (TextInput* input : {line, lines}) {
        const QString head(roomOf(input), u'前');
        const QString runaway = head + rest;
        const auto selectMark = [&] {
            pressKey(Qt::Key_End, wholeText(input)), pressKey(Qt::Key_Left, Qt::ShiftModifier);
        };
        // Uses commit for the "…" where the edit should be one step, since typing it would compose
        // it and add a step for the selection.
        expectEdits(
            *input, runaway,
            {
                // The leaf takes back the keys of a run together with the selection that the first of them
                // replaced.
                {"the mark replaced by a \"…\" and a key, undone",
                 [&] { selectMark(), commit("…"), type("a"), undo(); }, runaway},
                {"the mark replaced by a \"…\" and a key, a Backspace, both undone",
                 [&] { selectMark(), commit("…"), type("a"), pressKey(Qt::Key_Backspace), undo(), undo(); }, runaway},
                // Code that sets the text ends what there was to undo.
                {"an undo after code set the text",
                 [&] {
                     // The key and the Backspace leave steps to undo but the old text. The text
                     // then set has the same length and differs in its last character alone,
                     // hidden behind the mark, so an undo that still ran the old steps would bring
                     // back the wrong rest.
                     pressKey(Qt::Key_Home, wholeText(input)), type("x"), pressKey(Qt::Key_Backspace);
                     input->setText(head + rest.chopped(1) + "他"), undo();
                 },
                 head + rest.chopped(1) + "他"},
                // Undone twice and redone twice, both leave the text as the keys did, whether the leaf takes
                // them back one by one or together.
                {"a \"…\" in place of the mark and another in place of that",
                 [&] {
                     // The first "…" replaces the mark and is then an ordinary character, which
                     // the second one replaces. What it stood for must not come back after two
                     // undos and two redos, which end where the keys did.
                     selectMark(), commit("…"), pressKey(Qt::Key_Left, Qt::ShiftModifier), commit("…");
                     undo(), undo(), redo(), redo();
                 },
                 head + "…"},
                {"a \"…\" in place of the mark, and a key after the caret moved",
                 [&] {
                     selectMark(), commit("…"), pressKey(Qt::Key_Left), pressKey(Qt::Key_Right), type("a");
                     undo(), undo(), redo(), redo();
                 },
                 head + "…a"},
            });
    }
}

TEST_F(TextInputTest, KeysThatOnceLostOrBrokeATextActOnItAsOnTheWholeText) {
    const QString head(TextEditor::ONE_LINE_ROOM, u'前');
    const QString rest(5'000, u'後');
    const QString name = head + rest;
    // Eight letters to tell places apart, filled up to exactly the room, so that whatever is added
    // after them lies behind the mark.
    const QString letters = "abcdefgh" + QString(TextEditor::ONE_LINE_ROOM - 8, 'i');
    const QString note = QString("メモ ").repeated(400);
    const auto selectBack = [&] { pressKey(Qt::Key_Left, Qt::ShiftModifier); };
    // Leaves the caret after the third character, so that selectBack() then selects that one: the
    // "c" of "abcdefgh".
    const auto third = [&] {
        pressKey(Qt::Key_Home);
        for (int i = 0; i < 3; ++i)
            pressKey(Qt::Key_Right);
    };
    // What the input shows: the whole text, with its mark standing for what it has no room for.
    const auto shows = [&](TextInput& input, const QString& shown) {
        // Looks at what the editing item shows, where text() gives the whole text. The message
        // holds just the last 20 characters, which is where a mark would stand.
        const QQuickItem* leaf = editorLeaf(input);
        EXPECT_TRUE(leaf->property("text").toString() == shown)
            << leaf->property("text").toString().right(20).toStdString();
    };
    expectEdits(*line, "abc",
                {{"a word deleted after a replaced selection was undone and redone",
                  [&] {
                      // "abc" becomes "ab1", goes back to "abc" and is redone to "ab1" with the
                      // caret at the end. No word follows there, so Ctrl+Delete must take nothing.
                      // A selection still held from before the undo would make it take the "1".
                      pressKey(Qt::Key_End), selectBack(), type("1"), undo(), redo();
                      pressKey(Qt::Key_Delete, Qt::ControlModifier);
                  },
                  "ab1"},
                 {"a word deleted after the same with Ctrl+Y",
                  [&] {
                      pressKey(Qt::Key_End), selectBack(), type("1"), undo();
                      pressKey(Qt::Key_Y, Qt::ControlModifier), pressKey(Qt::Key_Delete, Qt::ControlModifier);
                  },
                  "ab1"}});
    expectEdits(*line, name,
                {{"all cut after a replaced selection after the mark was undone and redone",
                  [&] {
                      // The "z" behind the mark is replaced by "1", undone and redone. If a
                      // selection were left over from the undo, the copy and the cut below would
                      // take it and overwrite the "c" put on the clipboard.
                      pressKey(Qt::Key_End), type("z"), selectBack(), type("1"), undo(), redo();
                      // Nothing is selected after the redo.
                      QGuiApplication::clipboard()->setText("c");
                      pressKey(Qt::Key_C, Qt::ControlModifier), pressKey(Qt::Key_X, Qt::ControlModifier);
                      EXPECT_EQ(QGuiApplication::clipboard()->text(), "c");
                      // Shift+Home then selects everything including the mark, and the cut has to
                      // give the whole name with the "1" and not the shortened text.
                      pressKey(Qt::Key_Home, Qt::ShiftModifier), pressKey(Qt::Key_X, Qt::ControlModifier);
                      EXPECT_TRUE(QGuiApplication::clipboard()->text() == name + "1");
                      pressKey(Qt::Key_V, Qt::ControlModifier);
                  },
                  name + "1"}});
    expectEdits(*line, name,
                {{"an undo of a \"…\" and a key entered over the mark, after a key at the start",
                  [&] {
                      // One undo takes back the "…" and the "b" together and brings the mark back,
                      // but has to stop before the "x" that was typed at the start.
                      pressKey(Qt::Key_Home), type("x"), pressKey(Qt::Key_End), selectBack();
                      commit("…"), type("b"), undo();
                  },
                  "x" + name},
                 // Composing a word takes out the selection first, and an undo of the word brings back only that.
                 {"two undos of a \"…\" composed and a key typed over the mark, after a key at the start",
                  [&] {
                      // Typed in one go, "…b" is composed. The first undo takes out the word and
                      // leaves "x" and the head with no mark at all, and the second one brings the
                      // mark back with its rest.
                      pressKey(Qt::Key_Home), type("x"), pressKey(Qt::Key_End), selectBack();
                      type("…b"), undo(), shows(*line, "x" + head), undo();
                  },
                  "x" + name},
                 // The selection holds the mark, and goes with what it stands for, as the input shows.
                 {"Ctrl+Delete on a selection that runs back over the mark",
                  [&] {
                      // The caret stands between the mark and the space when Shift+Left selects
                      // the mark backwards. Ctrl+Delete then has to delete this selection, and not
                      // the word that follows the caret.
                      pressKey(Qt::Key_End), type(" "), pressKey(Qt::Key_Left), selectBack();
                      pressKey(Qt::Key_Delete, Qt::ControlModifier), shows(*line, head + " ");
                  },
                  head + " "},
                 {"two Backspaces at the end",
                  [&] { pressKey(Qt::Key_End), pressKey(Qt::Key_Backspace), pressKey(Qt::Key_Backspace); },
                  head + rest.chopped(2)}});
    // The one-line leaf of old put the next key in the wrong place after such a redo.
    expectEdits(*line, "abcdefgh",
                {{"a key after a replaced selection was undone and redone",
                  [&] { third(), selectBack(), type("XY"), undo(), redo(), type("z"); }, "abXYzdefgh"}});
    // "c" is replaced by "XY" and the redo must leave the caret behind the "Y", so "z" gives
    // "abXYzdefgh". Here the letters fill the room, so the mark is the last character shown and
    // must keep its rest throughout.
    expectEdits(*line, letters + rest,
                {{"the same where the last character is the mark",
                  [&] { third(), selectBack(), type("XY"), undo(), redo(), type("z"); },
                  "abXYzdefgh" + letters.sliced(8) + rest}});
    expectEdits(*line, head + "語 " + rest,
                {{"a word deleted before the mark while one is composed",
                  [&] {
                      // The caret is before the mark and "か" is being composed, so the next word,
                      // "語 ", is hidden behind the mark. Ctrl+Delete has to find it in the whole
                      // text, and the composing goes on as if nothing had happened.
                      pressKey(Qt::Key_End), pressKey(Qt::Key_Left), compose("か");
                      pressKey(Qt::Key_Delete, Qt::ControlModifier), compose("かな"), commit("かな");
                  },
                  head + "かな" + rest}});
    // A note that anyone writes is edited whole, with no mark.
    expectEdits(*lines, note,
                {{"a Backspace at the end of a note of 1,200 characters",
                  [&] {
                      // Three characters 400 times make the 1,200. This fits into several lines
                      // whole, so the editor shows the text itself with no "…" at its end.
                      pressKey(Qt::Key_End, Qt::ControlModifier), pressKey(Qt::Key_Backspace);
                      shows(*lines, note.chopped(1));
                  },
                  note.chopped(1)}});
    // Once edited, a text of several lines writes each line break as the editor does, also in what its mark stands
    // for.
    const QString breaks = "一\r\n" + QString(TextEditor::MULTILINE_ROOM, u'二') + "\r\n三\r四";
    // The first "\r\n" is shown, while the second one and the lone "\r" lie behind the mark. What
    // is expected replaces "\r\n" before "\r": the other way round, each "\r\n" would become two
    // line breaks.
    expectEdits(*lines, breaks,
                {{"a key in a text of several lines with \"\\r\\n\" on both sides of the mark",
                  [&] { pressKey(Qt::Key_Home, Qt::ControlModifier), type("x"); },
                  "x" + QString(breaks).replace("\r\n", "\n").replace('\r', '\n')}});
    // The cut falls between two characters as the user sees them.
    const QString flag = QString(TextEditor::ONE_LINE_ROOM - 2, 'a') + "🇯🇵" + QString(5'000, 'b');
    // The flag is two regional indicators of two code units each, and starts two units before the
    // room ends. A cut at the room would show its first half as a letter, so the mark has to come
    // before the whole flag.
    expectEdits(*line, flag,
                {{"a key in a text whose cut would split a flag",
                  [&] { pressKey(Qt::Key_Home), type("x"), shows(*line, "x" + flag.first(flag.indexOf("🇯🇵")) + "…"); },
                  "x" + flag}});
}

TEST_F(TextInputTest, ADeleteAtTheEndWhileAWordIsComposedDeletesNothing) {
    for (TextInput* input : {line, lines}) {
        const QString runaway = QString(roomOf(input), u'前') + QString(5'000, u'後');
        // The same keys in a text that is shown whole and in one that ends in a mark: the caret is
        // at the very end in both, so there is nothing for the Delete to take.
        for (const QString& text : {QString("abc"), runaway}) {
            expectEdits(*input, text,
                        {{"a Delete at the end while a word is composed",
                          [&] {
                              pressKey(Qt::Key_End, wholeText(input)), compose("か"), pressKey(Qt::Key_Delete),
                                  commit("か");
                          },
                          text + "か"}});
        }
    }
}

TEST_F(TextInputTest, AnInputMethodThatDeletesAroundTheCaretNextToTheMarkDeletesOneCharacterOfWhatItStandsFor) {
    // The first and the last character differ from those between, so the result tells which end of
    // the hidden text a deletion took.
    const QString rest = "後" + QString(5'000, u'間') + "終";
    // As a keyboard deletes the text around the caret, in place of a key.
    const auto deleteAround = [&](int from, int length) {
        QInputMethodEvent event;
        event.setCommitString({}, from, length);
        QCoreApplication::sendEvent(window.focusObject(), &event);
        settle();
    };
    for (TextInput* input : {line, lines}) {
        const QString head(roomOf(input), u'前');
        const auto toEnd = [&] { pressKey(Qt::Key_End, wholeText(input)); };
        // Behind the mark, a range from -1 of length 1 covers the "…" that is shown, yet it has to
        // take just "終" from the whole text. Before the mark, a range from 0 of length 1 takes
        // "後".
        expectEdits(*input, head + rest,
                    {{"one character deleted before the caret after the mark", [&] { toEnd(), deleteAround(-1, 1); },
                      head + rest.chopped(1)},
                     {"one character deleted after the caret before the mark",
                      [&] { toEnd(), pressKey(Qt::Key_Left), deleteAround(0, 1); }, head + rest.sliced(1)}});
    }
}

TEST_F(TextInputTest, AKeyAfterTheMarkOfOneLineTakesALineBreakOfWhatItStandsForWhole) {
    // The "\r\n" at the end is two code units but one character to the user, so a Backspace takes
    // both and leaves "ab". Ctrl+Backspace passes over the break as it would over a space and
    // takes "ab" with it, which leaves the space before.
    const QString head(TextEditor::ONE_LINE_ROOM, u'前');
    // One line has no paragraphs: a line break is a space to a key that deletes a word.
    expectEdits(*line, head + " ab\r\n",
                {{"a Backspace", [&] { pressKey(Qt::Key_End), pressKey(Qt::Key_Backspace); }, head + " ab"},
                 {"a Ctrl+Backspace", [&] { pressKey(Qt::Key_End), pressKey(Qt::Key_Backspace, Qt::ControlModifier); },
                  head + " "}});
}

TEST_F(TextInputTest, CodeThatSetsTheSameTextWhileAWordIsComposedOverASelectionShowsTheTextThatItGives) {
    for (TextInput* input : {line, lines}) {
        input->setText("abc def");
        tap(*input);
        pressKey(Qt::Key_End, wholeText(input));
        compose("か");
        // Selects back to the start while "か" is still composed, so that both a selection and a
        // composed word are there when code sets the text.
        pressKey(Qt::Key_Home, Qt::ShiftModifier | wholeText(input));
        // Equal to what text() already gives, since a composed word is not part of it. The editor
        // may still show something else at this moment, so the call has to bring both into line
        // again.
        input->setText("abc def");
        settle();
        EXPECT_EQ(editorLeaf(*input)->property("text").toString(), input->text())
            << (input == lines ? "several lines" : "one line");
    }
}

TEST_F(TextInputTest, APasteWhileAWordIsComposedKeepsTheWord) {
    for (TextInput* input : {line, lines}) {
        type(*input, "山田");
        compose("たろう");
        // The pasted "x" goes before the composed word, which stays in the making until the tap on
        // the button enters it: "山田", then "x", then "たろう".
        paste("x");
        tap("完了");
        EXPECT_EQ(input->text(), "山田xたろう") << (input == lines ? "several lines" : "one line");
    }
}

TEST_F(TextInputTest, AWordDeletedWhileAWordIsComposedIsTheWordAfterTheCaretInTheWholeText) {
    for (TextInput* input : {line, lines}) {
        const QString head(roomOf(input), u'前');
        const QString rest(5'000, u'後');
        // "語 " is the first thing that the mark stands for. With the caret before the mark,
        // Ctrl+Delete has to take these two characters and leave the "後" that come after them.
        input->setText(head + "語 " + rest);
        tap(*input);
        pressKey(Qt::Key_End, wholeText(input));
        pressKey(Qt::Key_Left);
        compose("か");
        pressKey(Qt::Key_Delete, Qt::ControlModifier);
        compose("かな");
        commit("かな");
        EXPECT_TRUE(input->text() == head + "かな" + rest);
        // The leaf would count the composed word among what it holds, and delete a character too many.
        input->setText("abc def ghi");
        tap(*input);
        pressKey(Qt::Key_Home, wholeText(input));
        // Four steps to the right put the caret before "def". Ctrl+Delete takes "def " with its
        // space, so the committed "か" stands right before "ghi".
        for (int i = 0; i < 4; ++i)
            pressKey(Qt::Key_Right);
        compose("か");
        pressKey(Qt::Key_Delete, Qt::ControlModifier);
        commit("か");
        EXPECT_EQ(input->text(), "abc かghi");
    }
    // At the start there is no word before the caret.
    lines->setText("a\nb");
    tap(*lines);
    pressKey(Qt::Key_Home, Qt::ControlModifier);
    compose("か");
    pressKey(Qt::Key_Backspace, Qt::ControlModifier);
    commit("か");
    EXPECT_EQ(lines->text(), "かa\nb");
}

TEST_F(TextInputTest, CodeThatSetsTheSameTextWhileAWordIsComposedLeavesTheCaretWhereItWas) {
    for (TextInput* input : {line, lines}) {
        input->setText("abcdef");
        tap(*input);
        // Two steps to the right put the caret after "ab". The text set again drops the "か" but
        // not the place, so the "x" lands between "b" and "c".
        pressKey(Qt::Key_Home), pressKey(Qt::Key_Right), pressKey(Qt::Key_Right);
        compose("か");
        input->setText("abcdef");
        settle();
        type("x");
        EXPECT_EQ(input->text(), "abxcdef");
    }
}

TEST_F(TextInputTest, AKeyPressedWhileAWordIsComposedLeavesTheTextAsItIs) {
    type(*line, "abc");
    compose("か");
    // The leaf drops what is composed, and tells of a selection that reaches past its text.
    pressKey(Qt::Key_Delete, Qt::ControlModifier);
    pressKey(Qt::Key_Right);
    // A composed word is not part of text() until it is entered, and these keys enter nothing, so
    // the "か" does not show up here.
    EXPECT_EQ(line->text(), "abc");
}

TEST_F(TextInputTest, TheRestrictionHoldsForAllThatTheUserEntersAndNotForCode) {
    line->setRestrict("0-9");
    // Keeps "1" and "2". The minus sign, which also stands in the pattern "0-9", is a range there
    // and no character that may be entered.
    type(*line, "1a-2３あ");
    // What AltGr gives, and a key whose character takes two code units.
    QTest::sendKeyEvent(QTest::Click, &window, Qt::Key_Q, "@", Qt::ControlModifier | Qt::AltModifier);
    // Both halves have to be refused together, as one of them alone would leave a broken character
    // in the text.
    QTest::sendKeyEvent(QTest::Click, &window, Qt::Key_unknown, "𠮷", {});
    paste("4 -５x");
    compose("６ろく");
    // What an on-screen keyboard asks the focused item for, so that it can show digits and no
    // letters.
    QInputMethodQueryEvent query(Qt::ImHints);
    QCoreApplication::sendEvent(window.focusObject(), &query);
    EXPECT_TRUE(query.value(Qt::ImHints).toInt() & Qt::ImhDigitsOnly);
    // Ends the composing as a loss of focus would, which enters the composed word. The restriction
    // applies there too, so nothing of "６ろく" is added.
    stage.interruptInput();
    // The full-width digits that a Japanese input method gives are not among "0-9".
    EXPECT_EQ(line->text(), "124");

    // Code may set what the user may not type. Typing a "2" after it must not clean up the rest:
    // the minus sign and the full-width digit stay.
    line->setText("03-１");
    tap(*line);
    type("2");
    EXPECT_EQ(line->text(), "03-１2");
}

TEST_F(TextInputTest, TextBeingComposedIsKeptHoweverTheFocusLeaves) {
    const std::function<void()> waysOut[] = {
        [this] { stage.interruptInput(); },
        [this] { tap("完了"); },
        [this] {
            tapAt({320, 1000});
        },
        [this] { pressKey(Qt::Key_Tab); },
    };
    for (TextInput* input : {line, lines}) {
        for (const auto& leave : waysOut) {
            type(*input, "山田");
            compose("たろう");
            // While it is composed, the word is not in the text yet. It enters once, by way of the
            // focus leaving.
            EXPECT_EQ(input->text(), "山田");
            leave();
            EXPECT_EQ(input->text(), "山田たろう");
            EXPECT_FALSE(input->isFocused());
        }
    }

    QString read;
    // Reads the text at the moment when the button fires, as a form would that sends what was
    // written. The composed word has to be in the text by then, and not just soon after.
    find<Button>("完了").onTriggered(&stage, [&] { read = line->text(); });
    type(*line, "");
    compose("はな");
    const QPoint button = frameOf(find<Button>("完了")).center().toPoint();
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    // Each touchEvent sends its event when the temporary is destroyed at the end of the statement,
    // so press and release arrive one after the other. Nothing waits between them, so the word
    // can't enter late without being missed.
    QTest::touchEvent(&window, screen.get()).press(0, button);
    QTest::touchEvent(&window, screen.get()).release(0, button);
    EXPECT_EQ(read, "はな");
}

TEST_F(TextInputTest, ARunOfDeletionsNextToTheMarkIsTakenBackInOneStep) {
    const auto deleteAround = [&](int from, int length) { replaceAround({}, from, length); };
    for (TextInput* input : {line, lines}) {
        const QString head(roomOf(input), u'前');
        const QString rest = "後" + QString(5'000, u'間') + "終";
        const auto toEnd = [&] { pressKey(Qt::Key_End, wholeText(input)); };
        // Repeats a key as if it were held down. The deletions follow one another with no other
        // key between them, which makes them one run.
        const auto times = [](int count, const std::function<void()>& edit) {
            for (int i = 0; i < count; ++i) {
                edit();
            }
        };
        // The table below tells where a run ends. Three Backspaces are one run and come back with
        // one undo, while a Backspace behind the mark and a Delete before it are two: an undo
        // brings back "後" but not "終". A Backspace after a redo joins the run that was redone, so
        // one undo takes back all four.
        const auto backspace = [&] { pressKey(Qt::Key_Backspace); };
        // As a bare editor takes back a held Backspace in one step, and the "…" holds no more for each key.
        expectEdits(
            *input, head + rest,
            {{"three Backspaces after the mark, undone", [&] { toEnd(), times(3, backspace), undo(); }, head + rest},
             {"three Backspaces, undone, redone, and one more undone with them",
              [&] { toEnd(), times(3, backspace), undo(), redo(), backspace(), undo(); }, head + rest},
             {"three Backspaces, undone, redone, one more, undone and redone",
              [&] { toEnd(), times(3, backspace), undo(), redo(), backspace(), undo(), redo(); },
              head + rest.chopped(4)},
             {"three Deletes before the mark, undone",
              [&] { toEnd(), pressKey(Qt::Key_Left), times(3, [&] { pressKey(Qt::Key_Delete); }), undo(); },
              head + rest},
             {"three Ctrl+Backspaces after the mark, undone",
              [&] { toEnd(), times(3, [&] { pressKey(Qt::Key_Backspace, Qt::ControlModifier); }), undo(); },
              head + rest},
             {"three deletions of a keyboard's after the mark, undone",
              [&] { toEnd(), times(3, [&] { deleteAround(-1, 1); }), undo(); }, head + rest},
             {"a Backspace, a key and two Backspaces after the mark, undone",
              [&] { toEnd(), backspace(), type("x"), times(2, backspace), undo(); }, head + rest.chopped(1)},
             {"a Backspace and a Delete on either side of the mark, undone",
              [&] { toEnd(), backspace(), pressKey(Qt::Key_Left), pressKey(Qt::Key_Delete), undo(); },
              head + rest.chopped(1)},
             // A deletion after an undo leaves nothing to redo.
             {"a Backspace after the mark, a key undone, a Backspace and a redo",
              [&] { toEnd(), backspace(), type("x"), undo(), backspace(), redo(); }, head + rest.chopped(2)},
             // A redo leaves the caret where the last deletion left it.
             {"a keyboard's deletion after the mark and one before it, undone and redone, and a key",
              [&] {
                  // The first deletion takes "終" from behind the mark and the second one "後" from
                  // before it. Undo and redo concern the second, so the caret ends before the mark
                  // and "z" goes between the head and what is left of the rest.
                  toEnd(), deleteAround(-1, 1), pressKey(Qt::Key_Left), deleteAround(0, 1), undo(), redo();
                  type("z");
              },
              head + "z" + rest.sliced(1).chopped(1)}});
    }
}

TEST_F(TextInputTest, ADeletionNextToTheMarkThatIsRedoneLeavesTheCaretWhereItDeleted) {
    for (TextInput* input : {line, lines}) {
        // Ends in a word, so that Backspace and Ctrl+Backspace behind the mark take different
        // amounts: "b" or "ab". The "z" typed after the redo shows that the caret is behind the
        // mark and not before it.
        const QString runaway = QString(roomOf(input), u'前') + QString(5'000, u'後') + " ab";
        const auto toEnd = [&] { pressKey(Qt::Key_End, wholeText(input)); };
        expectEdits(
            *input, runaway,
            {{"a Backspace after the mark, undone and redone, and a key",
              [&] { toEnd(), pressKey(Qt::Key_Backspace), undo(), redo(), type("z"); }, runaway.chopped(1) + "z"},
             {"a Ctrl+Backspace after the mark, undone and redone, and a key",
              [&] { toEnd(), pressKey(Qt::Key_Backspace, Qt::ControlModifier), undo(), redo(), type("z"); },
              runaway.chopped(2) + "z"}});
    }
}

TEST_F(TextInputTest, AnInputMethodThatDeletesNextToTheMarkWhileAWordIsComposedEndsTheWord) {
    for (TextInput* input : {line, lines}) {
        const QString head(roomOf(input), u'前');
        const QString rest = "後" + QString(5'000, u'間') + "終";
        // The edits below pass no composed text with the deletion, which is how the keyboard says
        // that the word is over. If the "か" were kept, the tap on the button would enter it and it
        // would show in the result.
        const auto toEnd = [&] { pressKey(Qt::Key_End, wholeText(input)); };
        // As in a text without a mark, the keyboard's deletion drops what it composed, which the focus that leaves
        // then has nothing of to enter.
        expectEdits(*input, head + rest,
                    {{"a character deleted after the mark",
                      [&] { toEnd(), compose("か"), replaceAround({}, -1, 1), tap("完了"); }, head + rest.chopped(1)},
                     {"a character deleted before the mark",
                      [&] { toEnd(), pressKey(Qt::Key_Left), compose("か"), replaceAround({}, 0, 1), tap("完了"); },
                      head + rest.sliced(1)}});
    }
}

TEST_F(TextInputTest, AnInputMethodThatReplacesTheCharacterNextToTheMarkReplacesOneCharacterOfWhatItStandsFor) {
    for (TextInput* input : {line, lines}) {
        const QString head(roomOf(input), u'前');
        const QString rest = "後" + QString(5'000, u'間') + "終";
        const auto toEnd = [&] { pressKey(Qt::Key_End, wholeText(input)); };
        // The replacement and the "y" after it are one step to undo and redo. The redo has to
        // leave the caret behind the "y", so that "z" gives "Xyz" on either side of the mark.
        expectEdits(
            *input, head + rest,
            {{"the character before the caret after the mark", [&] { toEnd(), replaceAround("X", -1, 1); },
              head + rest.chopped(1) + "X"},
             {"the character after the caret before the mark",
              [&] { toEnd(), pressKey(Qt::Key_Left), replaceAround("X", 0, 1); }, head + "X" + rest.sliced(1)},
             // A key after the replacement is undone and redone with it, and the caret comes back after the key.
             {"the character before the caret, a key after it, undone and redone",
              [&] { toEnd(), replaceAround("X", -1, 1), type("y"), undo(), redo(), type("z"); },
              head + rest.chopped(1) + "Xyz"},
             {"the character after the caret, a key after it, undone and redone",
              [&] { toEnd(), pressKey(Qt::Key_Left), replaceAround("X", 0, 1), type("y"), undo(), redo(), type("z"); },
              head + "Xyz" + rest.sliced(1)}});
    }
}

TEST_F(TextInputTest, AKeyThatTheRestrictionRefusesInPartActsAsTheKeyOfWhatItMayEnter) {
    line->setRestrict("0-9");
    // While a word is composed after a digit typed, with an undo after the key or not, and then a blur.
    const auto after = [&](const QString& key, bool undoes) {
        line->setText("");
        tap(*line);
        type("5");
        compose("12");
        // An empty key stands for no key at all. This is what a key refused as a whole has to be
        // equal to.
        if (!key.isEmpty()) QTest::sendKeyEvent(QTest::Click, &window, Qt::Key_A, key, {});
        if (undoes) undo();
        stage.interruptInput();
        return line->text();
    };
    // Each pair holds what the key would enter and what the restriction leaves of it: "7a8" comes
    // down to "78". The test compares two runs with each other, so it holds whatever an undo does
    // to the composed word, as long as it does the same in both.
    for (const auto& [key, allowed] : {std::pair{"a", ""}, std::pair{"a7", "7"}, std::pair{"7a8", "78"}}) {
        for (const bool undoes : {false, true}) {
            EXPECT_EQ(after(key, undoes), after(allowed, undoes)) << key << (undoes ? ", and an undo" : "");
        }
    }
    // "5" is typed, "7" goes in before the composed word, and the blur then enters "12" at the
    // end: 5, 7, 12.
    EXPECT_EQ(after("a7", false), QString("5712"));
    // A listener that ends the word while the key enters what it may ends it for good.
    line->addEventListener(Control::CHANGE, &stage, [&] {
        // Ends the word from inside the change that the "7" makes. The composed "12" then enters
        // at once, and neither the rest of the key's handling nor a later blur may enter it a
        // second time.
        if (line->text() == "57") stage.interruptInput();
    });
    EXPECT_EQ(after("a7", false), QString("5712"));
    tap(*line);
    stage.interruptInput();
    EXPECT_EQ(line->text(), QString("5712"));
}

TEST_F(TextInputTest, AnInputMethodThatPutsASpaceInPlaceOfALineBreakOfOneLineLeavesASpace) {
    // From the end, a range of three back covers the line break and "cd". What comes back has a
    // space where the break was, and the user's space counts: restoring the "\n" because one line
    // shows it much like a space would be wrong.
    expectEdits(*line, "ab\ncd",
                {{"the line break and the word after it, given back with a space",
                  [&] { pressKey(Qt::Key_End), replaceAround(" cd", -3, 3); }, "ab cd"}});
}

TEST_F(TextInputTest, WhatADigitInputRefusesReplacesNothing) {
    line->setRestrict("0-9");
    // The "3" must still be there: a replacement whose text is refused as a whole doesn't turn
    // into a deletion.
    expectEdits(
        *line, "123",
        {{"a letter in place of the last digit", [&] { pressKey(Qt::Key_End), replaceAround("あ", -1, 1); }, "123"}});
}

TEST_F(TextInputTest, AKeyboardsReplacementThatReachesAMarkActsOnTheWholeText) {
    const QString rest = "後" + QString(5'000, u'間') + "終わり";
    // As a keyboard deletes `before` characters before the caret and `after` after it.
    const auto deleteSurrounding = [&](int before, int after) { replaceAround({}, -before, before + after); };
    // Ranges are counted in the whole text as soon as they touch the mark. Two before the caret
    // and none after are a range from -2 of length 2, which takes "わり" and leaves "終". With an "x"
    // typed behind the mark and the caret before it, one on each side takes "り" and "x".
    for (TextInput* input : {line, lines}) {
        const QString head(roomOf(input), u'前');
        const auto toEnd = [&] { pressKey(Qt::Key_End, wholeText(input)); };
        expectEdits(
            *input, head + rest,
            {{"two characters deleted before the caret after the mark", [&] { toEnd(), deleteSurrounding(2, 0); },
              head + rest.chopped(2)},
             {"three characters deleted before the caret after the mark", [&] { toEnd(), deleteSurrounding(3, 0); },
              head + rest.chopped(3)},
             {"a character typed after the mark, and one character deleted on each side of the caret",
              [&] { toEnd(), commit("x"), pressKey(Qt::Key_Left), deleteSurrounding(1, 1); }, head + rest.chopped(1)},
             {"a character typed after the mark, and two characters deleted before the caret and one after",
              [&] { toEnd(), commit("x"), pressKey(Qt::Key_Left), deleteSurrounding(2, 1); }, head + rest.chopped(2)},
             {"the third character before the caret replaced", [&] { toEnd(), replaceAround("X", -3, 1); },
              head + rest.chopped(3) + "X" + rest.last(2)},
             // Past the end the range is none, and the text only goes in where it starts.
             {"a replacement that reaches past the end", [&] { toEnd(), replaceAround("X", -3, 4); },
              head + rest.chopped(3) + "X" + rest.last(3)},
             // With nothing to enter either, nothing changes: no second mark shows.
             {"a deletion that reaches past the end",
              [&] {
                  // One before and five after are a range from -1 of length 6, which runs past the
                  // end, since nothing follows the caret. The whole range is dropped then and not
                  // just cut short.
                  toEnd(), deleteSurrounding(1, 5);
                  EXPECT_TRUE(editorLeaf(*input)->property("text").toString() == head + u'…')
                      << editorLeaf(*input)->property("text").toString().right(3).toStdString();
              },
              head + rest}});
    }
    const QString head(TextEditor::ONE_LINE_ROOM, u'前');
    expectEdits(*line, head + rest,
                {{"two characters deleted after a line break pasted after the mark",
                  [&] { pressKey(Qt::Key_End), paste("\u2028"), deleteSurrounding(2, 0); }, head + rest.chopped(1)},
                 // The selection goes first, and the range is counted from where it was.
                 {"a \"…\" in place of a \"…\" typed after the mark and the character before it, while a key is "
                  "selected",
                  [&] {
                      // Commits "…" and "z" behind the mark and selects the "z". That selection
                      // goes first, then two characters back from there are the typed "…" and the
                      // "り" behind the mark. The new "…" takes their place as an ordinary
                      // character, so the rest loses just its last one.
                      pressKey(Qt::Key_End), commit("…"), commit("z"), pressKey(Qt::Key_Left, Qt::ShiftModifier);
                      replaceAround("…", -2, 2);
                  },
                  head + rest.chopped(1) + "…"}});
    // Without a "…" the leaf's own rule holds, which the marks of line breaks follow wherever it leaves the caret.
    const auto commitWithCaretAt = [&](const QString& text, int caret) {
        // The selection has a length of 0 and so sets the caret. Qt counts `caret` in the text
        // after the commit: 5 in "Xab\ncd" is the place before "d".
        QInputMethodEvent event({}, {{QInputMethodEvent::Selection, caret, 0, {}}});
        event.setCommitString(text);
        QCoreApplication::sendEvent(window.focusObject(), &event);
        settle();
    };
    // The text has five characters, so -5 from the end is its start. A length of 1 replaces the
    // "a", while a length of 6 reaches past the end, takes nothing and puts the "X" in front. The
    // line break has to stay between "b" and "c" each time.
    expectEdits(*line, "ab\ncd",
                {{"the first character replaced from the end",
                  [&] { pressKey(Qt::Key_End), replaceAround("X", -5, 1); }, "Xb\ncd"},
                 {"a replacement from the start that reaches past the end",
                  [&] { pressKey(Qt::Key_End), replaceAround("X", -5, 6); }, "Xab\ncd"},
                 {"a commit at the start that puts the caret at the end",
                  [&] { pressKey(Qt::Key_Home), commitWithCaretAt("X", 5); }, "Xab\ncd"}});
}

TEST_F(TextInputTest, AKeyboardsReplacementBeforeTheCaretLeavesTheCaretWhereItWas) {
    // As the editor's own caret stays after an edit that a keyboard makes before it, in a text held whole or not.
    for (TextInput* input : {line, lines}) {
        const QString runaway = QString(roomOf(input), u'前') + "後" + QString(5'000, u'間') + "終";
        const auto toEnd = [&] { pressKey(Qt::Key_End, wholeText(input)); };
        // The caret is at 6 and the "d" at 3 gives way to the "X". The "z" goes in at the end and
        // not right after the "X", which shows that the caret didn't follow the replacement.
        expectEdits(*input, "abcdef",
                    {{"a letter three before the caret, and a key",
                      [&] { toEnd(), replaceAround("X", -3, 1), type("z"); }, "abcXefz"}});
        expectEdits(*input, runaway,
                    {{"a letter three before the caret after the mark, and a key",
                      [&] { toEnd(), replaceAround("X", -3, 1), type("z"); },
                      runaway.chopped(3) + "X" + runaway.last(2) + "z"}});
    }
}

TEST_F(TextInputTest, AKeyboardsDeletionTakesOutTheSelectionEvenWhereItsRangeTakesNothing) {
    // As Qt's editor does: the selection goes first, then the range is counted from where it was.
    const auto selectLast = [&] { pressKey(Qt::Key_Left, Qt::ShiftModifier); };
    for (TextInput* input : {line, lines}) {
        const QString runaway = QString(roomOf(input), u'前') + QString(5'000, u'後');
        const auto toEnd = [&] { pressKey(Qt::Key_End, wholeText(input)); };
        // Once the selected "d" is gone, the caret is at 3 in "abc", and a range from -1 of length
        // 3 would run from 2 to 5. That is past the end and takes nothing, so "abc" is left and
        // not "ab".
        expectEdits(*input, "abcd",
                    {{"a deletion past the end while the last character is selected",
                      [&] { toEnd(), selectLast(), replaceAround({}, -1, 3); }, "abc"}});
        expectEdits(*input, runaway,
                    {{"a deletion past the end while a key after the mark is selected",
                      [&] { toEnd(), commit("xy"), selectLast(), replaceAround({}, -1, 3); }, runaway + "x"}});
    }
}

TEST_F(TextInputTest, AWordTakenBackIntoComposingAndCommittedAsItWasKeepsItsMarks) {
    const QString rest(5'000, u'後');
    for (TextInput* input : {line, lines}) {
        // Ends in a character of its own, so that the word which the keyboard takes back into
        // composing is "末" and the mark next to it.
        const QString head = QString(roomOf(input) - 1, u'前') + "末";
        expectEdits(*input, head + rest,
                    {{"the word with the mark composed again and committed as it was",
                      [&] {
                          // Takes the last two characters shown out of the text and composes them
                          // again, as a keyboard does when the user taps a word. The "…" in the
                          // word is still the mark, so committing the same word has to bring back
                          // all 5,000 characters and not one "…".
                          pressKey(Qt::Key_End, wholeText(input)), replaceAround({}, -2, 2, "末…");
                          commit("末…");
                      },
                      head + rest}});
    }
    // One line shows the "\r\n" as a single character, so four characters back cover the whole
    // name although the text holds five. Committed with a space in that place, the word gets its
    // own "\r\n" back.
    expectEdits(
        *line, "田\r\n太郎",
        {{"a name over a line break composed again and committed as it was",
          [&] { pressKey(Qt::Key_End), replaceAround({}, -4, 4, "田 太郎"), commit("田 太郎"); }, "田\r\n太郎"}});
    // What a key with a line break enters before the word is no part of it, even where it reads as the word.
    const QString head = QString(roomOf(line) - 1, u'前') + "末";
    // And a listener of changes may end the word while the key enters.
    bool endsWord = false;
    line->addEventListener(Control::CHANGE, &stage, [&] {
        // Entering the word changes the text as well and calls this listener again. Clearing the
        // flag before acting makes it end the word just once.
        if (std::exchange(endsWord, false)) stage.interruptInput();
    });
    const auto typeBreak = [&](bool ending) {
        pressKey(Qt::Key_End, wholeText(line)), replaceAround({}, -2, 2, "末…");
        endsWord = ending;
        // The key enters "末…" and a line separator while "末…" is composed. Both read the same, but
        // the key's "…" is a plain character, and the one in the composed word stands for the
        // rest, which the expected texts show in this order.
        QTest::sendKeyEvent(QTest::Click, &window, Qt::Key_unknown, "末…\u2028", {});
    };
    expectEdits(*line, head + rest,
                {{"a key's line break before the word with the mark, and the word committed as it was",
                  [&] { typeBreak(false), commit("末…"); }, head.chopped(1) + "末…\u2028" + "末" + rest},
                 {"the same, where a listener ends the word", [&] { typeBreak(true); },
                  head.chopped(1) + "末…\u2028" + "末" + rest}});
    // In a digit input the "…" is the input's own, and no entry that the restriction refuses.
    const QString digits(5'000, '2');
    for (TextInput* input : {line, lines}) {
        input->setRestrict("0-9");
        // Code sets digits that are allowed in any case, so the "…" of the mark is the one
        // character that the restriction could wrongly refuse.
        const QString ones = QString(roomOf(input) - 1, '1') + "9";
        const auto composeAgain = [&] { pressKey(Qt::Key_End, wholeText(input)), replaceAround({}, -2, 2, "9…"); };
        // However the word ends, the mark in it stands for the same digits. A letter added in the
        // middle is refused by itself and doesn't cost the word its mark.
        expectEdits(*input, ones + digits,
                    {{"a number with the mark composed again and committed as it was",
                      [&] { composeAgain(), commit("9…"); }, ones + digits},
                     {"the same, entered by a blur", [&] { composeAgain(), stage.interruptInput(); }, ones + digits},
                     {"the same, with a letter in it", [&] { composeAgain(), commit("9a…"); }, ones + digits}});
        // A commit over more than the word is the keyboard's change, which lets no refused "…" in.
        for (const auto& [from, length] : {std::pair{-1, 1}, std::pair{-1, 0}, std::pair{0, 1}}) {
            input->setText(ones + digits);
            tap(*input);
            // The ranges take a character before the caret, set an empty range before it, or take
            // one after it. None of them is a word given back as it was, so its "…" counts as
            // typed and "0-9" doesn't allow it.
            composeAgain(), replaceAround("9…", from, length);
            EXPECT_FALSE(input->text().contains(u'…')) << from << ", " << length;
        }
    }
    // Where code set refused characters on either side of what marks stand for, and the keyboard composes it all.
    line->setText("ab");
    tap(*line);
    pressKey(Qt::Key_Home), pressKey(Qt::Key_Right), paste(digits);
    // Read before the composing starts, since the keyboard hands back just what the editor shows,
    // marks included.
    const QString shown = editorLeaf(*line)->property("text").toString();
    // Pulls everything shown into the composed word. On the commit, "a" and "b" are refused as
    // entries, but the marks between them still have to give back the 5,000 digits.
    pressKey(Qt::Key_End), replaceAround({}, -static_cast<int>(shown.size()), static_cast<int>(shown.size()), shown);
    commit(shown);
    EXPECT_TRUE(line->text() == digits) << line->text().size() << " characters, not " << digits.size();
}

TEST_F(TextInputTest, AKeyboardsLongCommitIntoAFullInputEntersAsAPasteDoes) {
    for (TextInput* input : {line, lines}) {
        const QString full(roomOf(input), u'前');
        for (const qsizetype length : {5'000, 100'000}) {
            // The sample has four characters and both lengths divide by four, so the text
            // committed has exactly `length` characters.
            const QString committed = QString("貼り付け").repeated(length / 4);
            expectEdits(*input, full,
                        {{"a long commit at the end",
                          [&] {
                              pressKey(Qt::Key_End, wholeText(input)), commit(committed);
                              const QString shown = editorLeaf(*input)->property("text").toString();
                              // A long commit must not be laid out whole. What is shown stays
                              // within the room, the least that a paste shows of itself, and 1 for
                              // the mark, while text() below still gives every character.
                              EXPECT_LE(shown.size(), roomOf(input) + TextEditor::LEAST_PASTED + 1) << length;
                              EXPECT_TRUE(shown.endsWith(u'…')) << length;
                          },
                          full + committed}});
        }
    }
    // The same where the commit ends a word that the keyboard took back into composing over a mark.
    const QString committed(5'000, 'x');
    // Checks inside the edit that what is shown stays bounded. expectEdits compares the whole text
    // afterwards.
    const auto fitsAsAPaste = [&](TextInput& input) {
        const QString shown = editorLeaf(input)->property("text").toString();
        EXPECT_LE(shown.size(), roomOf(&input) + TextEditor::LEAST_PASTED + 1);
    };
    for (TextInput* input : {line, lines}) {
        const QString head = QString(roomOf(input) - 1, u'前') + "末";
        const QString rest(5'000, u'後');
        expectEdits(*input, head + rest,
                    {{"a long commit that ends a word composed again over the mark",
                      [&] {
                          pressKey(Qt::Key_End, wholeText(input)), replaceAround({}, -2, 2, "末…");
                          commit("末…" + committed), fitsAsAPaste(*input);
                      },
                      head + rest + committed}});
    }
    expectEdits(*line, "田\r\n太郎",
                {{"a long commit that ends a name composed again over a line break",
                  [&] {
                      pressKey(Qt::Key_End), replaceAround({}, -4, 4, "田 太郎"), commit("田 太郎" + committed);
                      fitsAsAPaste(*line);
                  },
                  "田\r\n太郎" + committed}});
}

TEST_F(TextInputTest, ADeleteBeforeTheMarkTakesTheCharacterThatTheUserSeesInTheWholeText) {
    const QString rest = "後" + QString(5'000, u'間');
    for (TextInput* input : {line, lines}) {
        const QString head(roomOf(input), u'前');
        // The caret stands right before the mark, so what a Delete takes is hidden. Where the
        // character ends has to be worked out from the whole text, together with what was typed
        // before the mark.
        const auto beforeMark = [&] { pressKey(Qt::Key_End, wholeText(input)), pressKey(Qt::Key_Left); };
        // The indicator typed pairs with the first of the flag's, and the flag's second is left alone.
        expectEdits(*input, head + "🇯🇵" + rest,
                    {{"a Delete after a regional indicator typed before a flag",
                      [&] { beforeMark(), commit("🇺"), pressKey(Qt::Key_Delete); }, head + "🇺🇵" + rest}});
        expectEdits(*input, head + "😀क" + rest,
                    {{"a Delete before an emoji", [&] { beforeMark(), pressKey(Qt::Key_Delete); }, head + "क" + rest}});
        expectEdits(*input, head + rest,
                    {{"a Delete before a prepended sign typed before the mark",
                      [&] { beforeMark(), commit("\u0600"), pressKey(Qt::Key_Left), pressKey(Qt::Key_Delete); },
                      head + rest.sliced(1)}});
        // One character however many code units it takes.
        const QString accents(40, u'\u0301');
        // One letter and forty accents are 41 code units but one character, so a single Delete has
        // to take them all. Looking ahead just a fixed few units would leave accents without their
        // letter.
        expectEdits(*input, head + "e" + accents + rest,
                    {{"a Delete before a letter with forty accents", [&] { beforeMark(), pressKey(Qt::Key_Delete); },
                      head + rest}});
        expectEdits(*input, head + "e" + accents.first(30) + "🏻" + rest,
                    {{"a Delete before a letter with thirty accents and a skin tone",
                      [&] { beforeMark(), pressKey(Qt::Key_Delete); }, head + rest}});
        // The joiner that the mark stands for once the keyboard has taken the letter before it joins the emoji typed
        // before the mark, however many skin tones it has, to the one after. A text set is cut before a joiner.
        const QString tones = QString("🏻").repeated(16);
        expectEdits(*input, head.chopped(1) + "x\u200D👩" + rest,
                    {{"a Delete before a joiner after an emoji typed with sixteen skin tones",
                      [&] {
                          // Deletes the "x" behind the mark, which leaves the joiner as the first
                          // hidden character, and then types an emoji before the mark. The Delete
                          // takes the joiner and the "👩" and must leave the typed emoji with its
                          // skin tones alone.
                          beforeMark(), replaceAround({}, 0, 1), commit("👨" + tones);
                          pressKey(Qt::Key_Delete);
                      },
                      head.chopped(1) + "👨" + tones + rest}});
        // The indicator typed is the seventeenth in a row, and so pairs with the first of the flag's.
        QString flags;
        for (int i = 0; i < 8; ++i)
            flags += "🇯🇵";
        // Eight flags are sixteen indicators. The head gives up as many characters as they take,
        // so the text before the mark still fills the room exactly and the ninth flag starts
        // behind it. Whether two indicators pair depends on how many come before them, so the
        // whole row has to be counted.
        const QString flagged = head.chopped(flags.size()) + flags;
        expectEdits(*input, flagged + "🇯🇵" + rest,
                    {{"a Delete after a regional indicator typed after eight flags",
                      [&] { beforeMark(), commit("🇺"), pressKey(Qt::Key_Delete); }, flagged + "🇺🇵" + rest}});
        // The keyboard takes the letter of "é" from what the mark stands for; a letter typed before the mark takes
        // its accent.
        expectEdits(*input, head + "e\u0301" + rest,
                    {{"a Delete before a letter typed before the mark that the accent after it joins",
                      [&] {
                          // Takes just the "e" and leaves its accent as the first hidden
                          // character. The "a" typed before the mark then forms one character with
                          // it, and Delete from before the "a" has to take both, across the mark.
                          beforeMark(), replaceAround({}, 0, 1), commit("a"), pressKey(Qt::Key_Left);
                          pressKey(Qt::Key_Delete);
                      },
                      head + rest}});
    }
}

TEST_F(TextInputTest, NoEditSplitsAPairWhereAKeyboardPutsTheCaretBetweenItsHalves) {
    // As a keyboard's setSelection(2, 2 + length) on "a😀b".
    const auto selectFromInsidePair = [&](int length, const QString& composed = {}) {
        // In "a😀b" the halves of the emoji stand at 1 and 2, so position 2 lies between them.
        // Arrow keys don't lead there, but a keyboard may ask for any position. A length of 1 then
        // selects the second half alone.
        QInputMethodEvent event(composed, {{QInputMethodEvent::Selection, 2, length, {}}});
        QCoreApplication::sendEvent(window.focusObject(), &event);
        settle();
    };
    struct Case {
        const char* name;
        int selected;
        // Run after the caret has been put between the halves, and has to leave one of the texts
        // below.
        std::function<void()> keys;
        /// What may come of it, the caret being taken to either side of the pair.
        QStringList results;
    };
    const Case cases[] = {
        {"a commit", 0, [&] { commit("x"); }, {"a😀xb", "ax😀b"}},
        {"a word composed and committed", 0, [&] { compose("か"), commit("か"); }, {"a😀かb", "aか😀b"}},
        {"a key", 0, [&] { type("x"); }, {"a😀xb", "ax😀b"}},
        {"a paste", 0, [&] { paste("x"); }, {"a😀xb", "ax😀b"}},
        {"a Backspace", 0, [&] { pressKey(Qt::Key_Backspace); }, {"ab", "😀b"}},
        {"a Delete", 0, [&] { pressKey(Qt::Key_Delete); }, {"ab", "a😀"}},
        {"a commit over the second half", 1, [&] { commit("x"); }, {"axb", "a😀xb", "ax😀b"}},
        // The word stays composed over the selection, and goes in its place.
        {"a word composed as the keyboard selects from inside the pair, and the focus leaving",
         0,
         [&] { compose("か"), selectFromInsidePair(1, "か"), tap("完了"); },
         {"aかb"}},
    };
    for (TextInput* input : {line, lines}) {
        for (const auto& [name, selected, keys, results] : cases) {
            // Written out in place of expectEdits because the caret has to be set from inside the
            // pair before the keys, and because more than one text is right: each of them has the
            // emoji whole or not at all.
            input->setText({});
            input->setText("a😀b");
            tap(*input);
            pressKey(Qt::Key_Home, wholeText(input));
            selectFromInsidePair(selected);
            keys();
            EXPECT_TRUE(results.contains(input->text())) << name << (input == lines ? ", in several lines" : "") << ": "
                                                         << input->text().size() << " code units";
        }
    }
    // A line break that one line refuses enters nothing, and the caret that comes with it keeps off half a pair too.
    expectEdits(*line, "a😀b",
                {{"a line break committed with the caret put inside the pair, and a key",
                  [&] {
                      // The "\n" is refused, but the event also asks for the caret at 2, between
                      // the halves. The caret ends up before the pair, as the "x" typed next
                      // shows.
                      pressKey(Qt::Key_Home);
                      QInputMethodEvent event({}, {{QInputMethodEvent::Selection, 2, 0, {}}});
                      event.setCommitString("\n");
                      QCoreApplication::sendEvent(window.focusObject(), &event);
                      settle();
                      type("x");
                  },
                  "ax😀b"}});
}

TEST_F(TextInputTest, AnUndoOrARedoKeepsTheComposedWordAndWhatEveryMarkStandsFor) {
    // The leaf takes back a key typed over a selection while a word is composed in two steps.
    const auto undoInsideAKeyAndRedo = [&](const QString& pasted) {
        // Pastes the text, composes a "q" after it, selects everything and types an "a" over that.
        // The "z" passed along goes in before the "q" and is replaced with the rest.
        paste(pasted), replaceAround("z", 0, 0, "q"), pressKey(Qt::Key_A, Qt::ControlModifier), type("a");
        // Shift+Insert pastes the same clipboard again after the "a". Two undos lead back into the
        // middle of the step that typed the "a", and two redos have to arrive at "a" and the whole
        // paste, with its line break or its hidden rest.
        pressKey(Qt::Key_Insert, Qt::ShiftModifier), undo(), undo(), redo(), redo();
    };
    expectEdits(*line, {},
                {{"a paste over a key typed over what was composed, undone into the key and redone",
                  [&] { undoInsideAKeyAndRedo("x\u2028y"); }, "ax\u2028y"}});
    const QString runaway = "x\u2028y" + QString(TextEditor::MULTILINE_ROOM, u'前') + QString(5'000, u'後');
    expectEdits(
        *lines, {},
        {{"a runaway paste over a key typed over what was composed, undone into the key and redone",
          [&] { undoInsideAKeyAndRedo(runaway); }, "a" + QString(runaway).replace(QChar::LineSeparator, '\n')}});
    expectEdits(*line, "abc",
                {{"a Delete while a word is composed, undone",
                  [&] {
                      // The Delete takes the "a" behind the composed "x". The undo brings the "a"
                      // back and must not end the word, so the commit afterwards still puts the
                      // "x" at the start.
                      pressKey(Qt::Key_Home), compose("x"), pressKey(Qt::Key_Delete), undo();
                      EXPECT_EQ(editorLeaf(*line)->property("preeditText").toString(), "x");
                      commit("x");
                  },
                  "xabc"}});
}

TEST_F(TextInputTest, SeveralLinesWriteALineBreakThatIsSetAsTheirOwnOnceEdited) {
    expectEdits(*lines, "a\u2028b",
                {{"a key at the end", [&] { pressKey(Qt::Key_End, Qt::ControlModifier), type("x"); }, "a\nbx"}});
}

TEST_F(TextInputTest, ATapPlacesTheCaretAndADragScrollsThePage) {
    addSpace(2000);
    line->setText("あいう");
    // The drag starts on the input itself. It has to scroll the page and not count as a tap, so
    // the input gets no focus.
    drag({320, 80}, {320, 10});
    EXPECT_GT(page->scrollPosition().y(), 0);
    EXPECT_FALSE(line->isFocused());

    page->scrollToPosition({0, 0});
    // Close to the left edge, which lies between the first and the second character, as the "x"
    // typed next shows.
    tapAt({36, 3});
    type("x");
    EXPECT_EQ(line->text(), "あxいう");
    // Scrolling the page from somewhere else doesn't take the focus away from the input that has
    // it.
    drag({320, 800}, {320, 600});
    EXPECT_TRUE(line->isFocused());
}

TEST_F(TextInputTest, TabSkipsWhatCannotBeEditedAndStaysInAPopUp) {
    lines->setEnabled(false);
    // Between `line` and `last` there are now a disabled input and one that can't be edited. Tab
    // has to pass both.
    page->add<TextInput>().setEditable(false);
    auto& last = page->add<TextInput>();
    tap(*line);
    pressKey(Qt::Key_Tab);
    EXPECT_TRUE(last.isFocused());

    // Disabling an input takes its focus away, and enabling it again doesn't give it back. Tapping
    // the disabled `lines` doesn't give that one the focus either.
    last.setEnabled(false);
    settle();
    last.setEnabled(true);
    tap(*lines);
    EXPECT_FALSE(last.isFocused() || lines->isFocused());

    // With a pop-up open, Tab goes round inside it. The text area is the one thing there to edit,
    // so it keeps the focus and doesn't hand it to an input on the page behind.
    auto& notes = stage.popUps().addPopUp(make<TextArea>());
    type(notes, "メモ");
    pressKey(Qt::Key_Tab);
    EXPECT_TRUE(notes.isFocused());
    compose("めも");
    // Disposed of while a word is still composed in it: the end of the composing must not reach
    // into an editor that is gone. `notes` isn't used after this.
    notes.dispose();
    settle();

    // A pop-up with nothing to edit in it. Tab still must not reach the inputs behind it.
    stage.popUps().addPopUp(make<Button>());
    pressKey(Qt::Key_Tab);
    EXPECT_FALSE(line->isFocused());
}

TEST_F(TextInputTest, SeveralLinesGrowTheBoxOrScrollInsideAFixedHeight) {
    // Measured before anything is typed, as the height of one line. Six lines add five more, and
    // asking for at least 4 * 25 = 100 leaves some play for the exact line height.
    const qreal empty = frameOf(*lines).height();
    type(*lines, "1\n2\n3\n4\n5\n6");
    EXPECT_GT(frameOf(*lines).height(), empty + 4 * 25);

    // With a fixed height the box can't grow for the seventh line, so the text has to scroll until
    // the caret is in view.
    lines->setFixedHeight(100);
    type("\n7");
    const TextEditor& editor = *all<TextEditor>(lines).front();
    // The caret's rectangle is in the editor's coordinates and has to be mapped to the input's
    // before the two can be compared.
    EXPECT_TRUE(lines->boundingRect().contains(editor.mapRectToItem(lines, editor.caretRect())));
}

TEST_F(TextInputTest, TheFocusedInputShowsClearOfTheKeyboard) {
    addSpace(1500);
    auto& middle = page->add<TextInput>("common_input");
    addSpace(1500);
    auto& last = page->add<TextInput>("common_input");
    tap(*lines);
    pressKey(Qt::Key_Tab);
    EXPECT_LE(frameOf(middle).bottom(), Stage::HEIGHT);

    // Covers the stage from 700 down to 700 + 436 = 1136, so whatever has the focus must end at
    // 700 or above.
    stage.setKeyboardArea({0, 700, 640, 436});
    EXPECT_LE(frameOf(middle).bottom(), 700);
    // There is enough page below `middle` to scroll it clear, so the stage itself stays where it
    // is.
    EXPECT_EQ(stage.y(), 0);
    pressKey(Qt::Key_Tab);
    // `last` has nothing after it on the page, so scrolling alone may not lift it far enough.
    // Mapping to the scene also counts a shift of the stage itself, which has to be gone again
    // once the keyboard closes.
    EXPECT_LE(last.mapRectToScene(last.boundingRect()).bottom(), 700);
    stage.setKeyboardArea({});
    EXPECT_EQ(stage.y(), 0);
}

TEST_F(TextInputTest, TheCaretStopsAskingForFramesWithTheFocus) {
    // The caret blinks every few milliseconds, so a blinking caret soon asks for frames and the
    // test doesn't wait long.
    QGuiApplication::styleHints()->setCursorFlashTime(4);
    int frames = 0;
    // The connections below are bound to this object and end with it, so none of them outlives the
    // counters that their lambdas refer to.
    QObject counter;
    QObject::connect(&window, &QQuickWindow::afterAnimating, &counter, [&frames] { ++frames; });
    for (TextInput* input : {line, lines}) {
        type(*input, "a");
        // Drops the frames that the typing itself needed, so that those counted next come from the
        // blinking caret.
        frames = 0;
        ASSERT_TRUE(waitUntil([&] { return frames > 3; }));
    }
    tapAt({320, 1000});
    // A second window, which draws without pause, measures out the frames in which the first must draw none.
    QQuickWindow other;
    int otherFrames = 0;
    QObject::connect(
        &other, &QQuickWindow::afterAnimating, &counter,
        [&] {
            // The first ten frames let the window settle after the tap, and then the count starts
            // over. From there to the end of the wait the other window draws some twenty frames,
            // in which the first one must draw none. The connection is queued, so update() runs
            // after the signal and asks for another frame.
            if (++otherFrames == 10) frames = 0;
            other.update();
        },
        Qt::QueuedConnection);
    // The second window must not take the focus, as that alone could stop the caret in the first
    // one.
    other.setFlag(Qt::WindowDoesNotAcceptFocus);
    other.resize(10, 10);
    other.show();
    ASSERT_TRUE(waitUntil([&] { return otherFrames > 30; }));
    EXPECT_EQ(frames, 0);
}

TEST_F(TextInputTest, NoCutSplitsAPairWhereTheBoundaryFinderSeesABoundaryInsideIt) {
    // The finder sees a boundary between the halves of the emoji after "ष", just where the room ends.
    const QString text = QString(TextEditor::ONE_LINE_ROOM - 2, 'a') + "ष👩xyz";
    // One character less than the room. The "ष" stands at ROOM - 2 and the emoji's halves at ROOM
    // - 1 and ROOM, so a cut at the room would part them. The cut moves one back, and the whole
    // emoji goes behind the mark.
    const QString head = text.first(TextEditor::ONE_LINE_ROOM - 1);
    const auto beforeTheMark = [&] { pressKey(Qt::Key_End), pressKey(Qt::Key_Left); };
    const std::pair<const char*, std::function<void()>> entries[] = {
        {"set", [&] { line->setText(text), settle(); }},
        {"pasted", [&] { paste(text); }},
        {"committed", [&] { commit(text); }},
    };
    for (const auto& [how, enter] : entries) {
        line->setText({});
        tap(*line);
        enter();
        EXPECT_TRUE(editorLeaf(*line)->property("text").toString() == head + "…") << how;
        // An "x" entered before the mark shows what the mark stands for: the text after it has to
        // begin with the whole emoji, however the text got in.
        beforeTheMark(), commit("x");
        EXPECT_TRUE(line->text() == head + "x👩xyz") << how;
    }
    expectEdits(*line, text,
                {{"a key before the mark", [&] { beforeTheMark(), type("X"); }, head + "X👩xyz"},
                 {"a Backspace before the mark", [&] { beforeTheMark(), pressKey(Qt::Key_Backspace); },
                  head.chopped(1) + "👩xyz"}});
}

TEST_F(TextInputTest, TheWordInTheMakingIsTheOneComposedNowAndKeysActFromWhereItIs) {
    const auto composedIn = [&](TextInput& input) { return editorLeaf(input)->property("preeditText").toString(); };
    // An undo and a redo leave the word at the caret, from where the next key moves.
    expectEdits(
        *line, {},
        {{"a flag pasted, a word composed, undone and redone, and the flag selected",
          [&] { paste("🇯"), compose("x"), undo(), redo(), pressKey(Qt::Key_Left, Qt::ShiftModifier), commit("。"); },
          "。"},
         {"words pasted, a word composed, undone and redone, and a word back",
          [&] {
              // The caret is at 5, after "ab cd", and one word back leads to 3, before "cd". The
              // "x" goes in there and leaves the caret at 4. Moving from anywhere else, such as
              // from where the undo had put the caret, would give another place.
              paste("ab cd"), compose("x"), undo(), redo(), pressKey(Qt::Key_Left, Qt::ControlModifier);
              commit("x");
              EXPECT_EQ(editorLeaf(*line)->property("cursorPosition").toInt(), 4);
          },
          "ab xcd"},
         // A pair is selected whole also while a word is composed.
         {"a flag selected while a word is composed",
          [&] {
              // The indicator takes two code units, and the composed word stands before it. One
              // Shift+Right has to select both units, so that the Backspace leaves "ab" and no
              // half.
              paste("ab🇺"), pressKey(Qt::Key_Left), compose("かなx"), pressKey(Qt::Key_Right, Qt::ShiftModifier);
              pressKey(Qt::Key_Backspace);
          },
          "ab"}});
    // The word goes on at the caret in a line that a paste makes, and an undo brings back no word that went before.
    expectEdits(*lines, {},
                {{"a word composed, a paste of lines, another word, a Backspace undone, and the focus leaving",
                  [&] {
                      // Enters an emoji with a joiner at its end and composes "か", then pastes two
                      // lines and composes an accent in place of the "か". The undo brings back the
                      // accent that the Backspace dropped, and not the "か" from before.
                      replaceAround("👩\u200d", 0, 0, "か"), paste("ab\rcd"), compose("\u0301");
                      pressKey(Qt::Key_Backspace), undo();
                      EXPECT_EQ(composedIn(*lines), "\u0301");
                      tap("完了");
                  },
                  "👩\u200dab\ncd\u0301"}});
    // Three characters at a time, a third of the room and 100 times more. Even with the division
    // rounded down, that is about 300 characters over the room, so the paste gets a mark.
    const QString note = QString("住宅\n").repeated(TextEditor::MULTILINE_ROOM / 3 + 100);
    expectEdits(*lines, {},
                {{"a word composed, a runaway paste of many lines, a Shift+Backspace undone, and the focus leaving",
                  [&] {
                      // Puts the cursor before the "x" and not behind it, as some keyboards do, so
                      // the place of the word and the place of the cursor in it are not the same.
                      QInputMethodEvent composing("x", {{QInputMethodEvent::Cursor, 0, 1, {}}});
                      QCoreApplication::sendEvent(window.focusObject(), &composing);
                      paste(note);
                      EXPECT_EQ(composedIn(*lines), "x");
                      pressKey(Qt::Key_Backspace, Qt::ShiftModifier), undo();
                      EXPECT_EQ(composedIn(*lines), "x");
                      tap("完了");
                  },
                  note + "x"}});
}

TEST_F(TextInputTest, EachEditIsOneStepToUndoThatPutsTheCaretBackWhereItWas) {
    const auto caretOf = [&](TextInput& input) { return editorLeaf(input)->property("cursorPosition").toInt(); };
    expectEdits(*line, "ab\n\u200d",
                {{"a Delete before a line break and a joiner, undone",
                  [&] {
                      // The caret is at 2, before the line break, and the Delete takes it. One
                      // undo has to bring back the break in front of the joiner.
                      pressKey(Qt::Key_Home), pressKey(Qt::Key_Right), pressKey(Qt::Key_Right),
                          pressKey(Qt::Key_Delete), undo();
                  },
                  "ab\n\u200d"}});
    expectEdits(*line, "東",
                {{"a word composed, the text selected, a line break committed over it, undone",
                  [&] {
                      // The composed "x" is dropped, the selected "東" goes and the line break
                      // comes in its place, all by one commit. One undo has to take all of this
                      // back.
                      pressKey(Qt::Key_End), compose("x"), pressKey(Qt::Key_Left, Qt::ShiftModifier), commit("\u2029"),
                          undo();
                  },
                  "東"},
                 {"the same, redone",
                  [&] {
                      pressKey(Qt::Key_End), compose("x"), pressKey(Qt::Key_Left, Qt::ShiftModifier), commit("\u2029");
                      undo(), redo();
                  },
                  "\u2029"}});
    // A keyboard's range that ends outside the text takes nothing; the undo puts the caret back where it was, or at
    // the end of a selection that the edit took out.
    expectEdits(*line, {},
                {{"a line break entered before a space, undone",
                  [&] {
                      // The range from -1 of length 5 runs past the end and takes nothing, so the
                      // break goes in before the space. The undo puts the caret behind the space
                      // at 1, where it was, and not at 0, where the break had been.
                      type(" "), replaceAround("\u2029", -1, 5), undo();
                      EXPECT_EQ(caretOf(*line), 1);
                  },
                  " "},
                 {"a long commit before a space, undone",
                  [&] {
                      // 950 letters and a space put the caret at 951. The long commit goes in
                      // before the space and needs more room than there is, so what is shown is
                      // cut anew, but the undo still has to find 951.
                      paste(QString(950, 'b')), type(" "), replaceAround(QString(120, 'L'), -1, 5), undo();
                      EXPECT_EQ(caretOf(*line), 951);
                  },
                  QString(950, 'b') + " "}});
    expectEdits(*line, "(",
                {{"a word composed, the text selected, a keyboard's deletion of nothing, undone",
                  [&] {
                      // Shift+Left leaves the caret at 0 with the "(" selected. The deletion takes
                      // nothing by its range, but it takes out the selection, and the undo puts
                      // the caret at the end of that selection, which is 1.
                      compose("かな"), pressKey(Qt::Key_End), pressKey(Qt::Key_Left, Qt::ShiftModifier);
                      replaceAround({}, -1, 5), undo();
                      EXPECT_EQ(caretOf(*line), 1);
                  },
                  "("}});
}

/// Counts the warnings of a position out of range, which come before a crash.
class OutOfRangeWatch {
public:
    // Qt hands back the handler that was there before, which is kept for passing messages on and
    // for the destructor. Just one watch may exist at a time: a second one would get `handle`
    // itself as the usual handler, and `handle` would then call itself without end.
    OutOfRangeWatch() { _usualHandler = qInstallMessageHandler(handle); }
    ~OutOfRangeWatch() { qInstallMessageHandler(_usualHandler); }
    // Not to be copied, since the destructor of a copy would take the handler out while the
    // original still counts on it.
    OutOfRangeWatch(const OutOfRangeWatch&) = delete;
    OutOfRangeWatch& operator=(const OutOfRangeWatch&) = delete;

    // Static, as Qt calls the handler as a plain function with no object to go with it. The
    // constructor doesn't reset the count, so it adds up over all watches in one run.
    static inline int warnings = 0;

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (message.contains("out of range")) ++warnings;
        // Passes the message on, so the log shows what it would show without the watch.
        _usualHandler(type, context, message);
    }
    static inline QtMessageHandler _usualHandler = nullptr;
};

TEST_F(TextInputTest, NoSequenceOfEventsFoundFromOutsideLeavesTheCaretOutsideTheText) {
    // Has to be there before the first replay, and lives until the end of the test, so that
    // warnings from both files are counted.
    const OutOfRangeWatch watch;
    for (const char* name : {"crash-preedit-layout.json", "crash-key-layout.json"}) {
        replayCase(name);
    }
    EXPECT_EQ(OutOfRangeWatch::warnings, 0);
}

TEST_F(TextInputTest, NoEntryLeavesHalfAPairInTheText) {
    // The two halves of one surrogate pair, each in a string of its own, as a keyboard that sends
    // code units one by one could give them.
    const QString high(QChar(0xD83D)), low(QChar(0xDE00));
    const std::pair<const char*, std::function<void()>> entries[] = {
        {"a first half committed", [&] { commit("a" + high); }},
        {"a second half committed", [&] { commit(low + "a"); }},
        {"a first half pasted", [&] { paste("a" + high); }},
        {"a first half composed and the focus leaving", [&] { compose("a" + high), tap("完了"); }},
    };
    // Looks from each half to its neighbour: a first half needs a second one after it, and a
    // second half a first one before it. In "a" and a lone first half, index 1 has nothing after
    // it, so the text counts as split.
    const auto splitsAPair = [](const QString& text) {
        for (qsizetype at = 0; at < text.size(); ++at) {
            const bool paired = text[at].isHighSurrogate()  ? at + 1 < text.size() && text[at + 1].isLowSurrogate()
                                : text[at].isLowSurrogate() ? at > 0 && text[at - 1].isHighSurrogate()
                                                            : true;
            if (!paired) return true;
        }
        return false;
    };
    for (TextInput* input : {line, lines}) {
        for (const auto& [how, enter] : entries) {
            input->setText({});
            tap(*input);
            enter();
            // Leaves open whether the half is dropped or replaced by something else. It just must
            // not stay in the text by itself.
            EXPECT_FALSE(splitsAPair(input->text())) << how << (input == lines ? ", in several lines" : "");
        }
    }
}

}  // namespace
}  // namespace mirea
