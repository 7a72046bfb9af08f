#include <QClipboard>
#include <QQuickTextDocument>
#include <QTest>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <deque>
#include <iostream>
#include <numeric>
#include <random>
#include <set>

#include "kit/controls/TextInput.h"
#include "kit/display/Leaf.h"
#include "support/ui/KitTest.h"

namespace mirea {
namespace {

// Each input is held against Qt Quick's own editor, which is given the same events. That one holds what the input
// shows, with a sign of its own in place of each "…" that stands for a part of the text, and in one line a space of
// its kind in place of each line break. Both kinds of stand-in are single characters, which the editor moves over and
// deletes as it does a "…" and a space, so after each event the input's whole text, caret and selection must be the
// reference's, with each stand-in put back. Each stand-in has a character format of its own, as each mark of the input
// has, so that the editor takes the same edits together into one step to undo. Where the input acts on the whole text
// instead, for a key next to a "…" or a keyboard's range that reaches one, a second bare editor that holds the whole
// text is given the same event, and what it does is brought back to the reference as the input edits its leaf.

constexpr std::string_view ONE_LINE_EDITOR = "TextEdit { textFormat: TextEdit.PlainText; wrapMode: TextEdit.NoWrap }";
constexpr std::string_view MULTILINE_EDITOR = "TextEdit { textFormat: TextEdit.PlainText; wrapMode: TextEdit.Wrap }";
/// No line wraps so wide, where a line might break otherwise before a "…" than before its stand-in.
constexpr qreal UNWRAPPED_WIDTH = 1'000'000;
/// The signs that stand for parts, which no text of the tests holds: box drawing, as a "…" a sign of no script nor
/// direction, which the editor takes as it takes a "…" beside letters of any script, and as wide in the app's font.
constexpr char16_t FIRST_STAND_IN = 0x2500;
constexpr qsizetype STAND_INS = 0xAC;
/// What an entry that is typed or composed may hold: all of it.
constexpr qsizetype WHOLE = std::numeric_limits<qsizetype>::max();

struct BreakStandIn {
    QChar shown;
    QStringView lineBreak;
};
constexpr std::array<BreakStandIn, 5> BREAK_STAND_INS{{
    {u'\u2002', u"\n"},
    {u'\u2003', u"\r\n"},
    {u'\u2004', u"\r"},
    {u'\u2005', u"\u2028"},
    {u'\u2006', u"\u2029"},
}};

bool isLineBreak(QChar c) {
    return c == '\n' || c == '\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

/// The length of the line break at the start of `text`, "\r\n" being one; 0 for none.
qsizetype lineBreakAt(QStringView text) {
    if (text.isEmpty() || !isLineBreak(text.front())) return 0;
    return text.startsWith(u"\r\n") ? 2 : 1;
}

/// In several lines every line break that is entered is written "\n".
QString withLineFeeds(QString text) {
    return text.replace("\r\n", "\n")
        .replace('\r', '\n')
        .replace(QChar::LineSeparator, '\n')
        .replace(QChar::ParagraphSeparator, '\n');
}

bool cutsPair(QStringView text, qsizetype at) {
    return at > 0 && at < text.size() && text[at - 1].isHighSurrogate() && text[at].isLowSurrogate();
}

/// Where a part from `from` to `to` of `text` begins and ends once it takes whole each pair of halves that it cuts. A
/// place between the halves to insert at is before them.
std::pair<qsizetype, qsizetype> withWholePairs(QStringView text, qsizetype from, qsizetype to) {
    if (from == to) return cutsPair(text, from) ? std::pair{from - 1, from - 1} : std::pair{from, from};
    return {cutsPair(text, from) ? from - 1 : from, cutsPair(text, to) ? to + 1 : to};
}

/// The part from `start` to `start + length` around `caret` of a text `size` long that a keyboard's replacement
/// takes, as the editor takes it: from the caret where the start is outside the text, and nothing where the end is.
std::pair<qsizetype, qsizetype> keyboardRange(qsizetype size, qsizetype caret, int start, int length) {
    const qsizetype from = caret + start >= 0 && caret + start <= size ? caret + start : caret;
    return {from, from + length <= size ? from + length : from};
}

qsizetype graphemes(const QString& text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() > 0) {
        ++count;
    }
    return count;
}

/// The last boundary between two characters as the user sees them at or before `at`. Qt's finder puts some between
/// the two halves of a pair, as after "ष" before an emoji, where no text may be cut.
qsizetype cutBack(const QString& text, qsizetype at) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(at);
    const qsizetype boundary = finder.isAtBoundary() ? at : finder.toPreviousBoundary();
    return cutsPair(text, boundary) ? boundary - 1 : boundary;
}

QTextDocument& documentOf(const QQuickItem& editor) {
    return *editor.property("textDocument").value<QQuickTextDocument*>()->textDocument();
}

/// What an editor holds, as it was entered: its own text has no-break spaces and line separators replaced.
QString heldBy(const QQuickItem& editor) {
    return documentOf(editor).toRawText().replace(QChar::ParagraphSeparator, '\n');
}

int property(const QQuickItem& editor, const char* name) {
    return editor.property(name).toInt();
}

/// What an editor shows as composed, in whichever line: its own property tells only of the caret's line.
QString compositionOf(const QQuickItem& editor) {
    for (QTextBlock block = documentOf(editor).begin(); block.isValid(); block = block.next()) {
        if (!block.layout()->preeditAreaText().isEmpty()) return block.layout()->preeditAreaText();
    }
    return {};
}

void sendKey(QQuickItem& editor, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(&editor, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(&editor, &release);
}

/// What the user does.
struct Event {
    enum class Kind { Key, Typed, Commit, Compose, Paste, Set, Replace, ComposeRegion, Select, Blur };
    Kind kind;
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers{};
    /// What is typed, committed, composed, pasted or set.
    QString text{};
    /// Of a replacement or of a region composed anew, where it starts from the caret and how long it is; of a
    /// selection, where it starts in the text and how far it reaches from there.
    int start = 0;
    int length = 0;
    /// Where a commit leaves the caret in the text, where the keyboard says.
    std::optional<int> caretAfter{};
    /// Of a word composed, where the keyboard shows the caret in it.
    std::optional<int> cursorAt{};
    /// Of a word composed, whether the keyboard also selects from `start` in the text, `length` far.
    bool selects = false;

    static Event press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { return {Kind::Key, key, modifiers}; }
    /// An ASCII character, with its key.
    static Event typed(char character) {
        return {Kind::Typed, QTest::asciiToKey(character), {}, QString(QChar::fromLatin1(character))};
    }
    /// From the input method, with nothing composed. Android's commitText with a newCursorPosition other than 1
    /// leaves the caret elsewhere.
    static Event commit(const QString& text, std::optional<int> caretAfter = {}) {
        return {Kind::Commit, {}, {}, text, 0, 0, caretAfter};
    }
    static Event compose(const QString& text, std::optional<int> cursorAt = {}) {
        return {Kind::Compose, {}, {}, text, 0, 0, {}, cursorAt};
    }
    /// A word composed, together with a selection from `start` to `start + length` in the text, which may lie
    /// outside it.
    static Event composeSelecting(const QString& text, int start, int length) {
        return {Kind::Compose, {}, {}, text, start, length, {}, {}, true};
    }
    /// A keyboard's commit in place of the characters from `start` to `start + length` around the caret: a
    /// suggestion, a correction, or a deletion.
    static Event replace(const QString& text, int start, int length) {
        return {Kind::Replace, {}, {}, text, start, length};
    }
    /// A keyboard's deleteSurroundingText.
    static Event deleteSurrounding(int before, int after) { return replace({}, -before, before + after); }
    /// The keyboard takes the characters from `start` to `start + length` around the caret back into composing, as
    /// it reads them: Android's setComposingRegion.
    static Event composeRegion(int start, int length) { return {Kind::ComposeRegion, {}, {}, {}, start, length}; }
    /// The keyboard selects from `start` to `start + length` in the text, or puts the caret at `start`: Android's
    /// setSelection.
    static Event select(int start, int length = 0) { return {Kind::Select, {}, {}, {}, start, length}; }
    static Event paste(const QString& text) { return {Kind::Paste, {}, {}, text}; }
    /// Code that sets the text.
    static Event set(const QString& text) { return {Kind::Set, {}, {}, text}; }
    /// The input loses the focus, and a tap gives it back.
    static Event blur() { return {Kind::Blur}; }

    /// A Backspace with Shift is a Backspace still.
    bool isDeletion() const {
        return kind == Kind::Key && (((key == Qt::Key_Backspace || key == Qt::Key_Delete) &&
                                      (modifiers == Qt::NoModifier || modifiers == Qt::ControlModifier)) ||
                                     (key == Qt::Key_Backspace && modifiers == Qt::ShiftModifier));
    }
    bool isCopy() const {
        return kind == Kind::Key && modifiers == Qt::ControlModifier && (key == Qt::Key_C || key == Qt::Key_X);
    }
    /// The text of the key event that QTest sends for it.
    QString keyText() const {
        if (kind == Kind::Typed) return text;
        const char ascii = QTest::keyToAscii(key);
        return ascii ? QString(QChar::fromLatin1(ascii)) : QString();
    }
};
using E = Event;
constexpr Qt::KeyboardModifiers CTRL = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers SHIFT = Qt::ShiftModifier;

/// A text as a C++ literal, or what it is made of where it is long.
std::string quoted(const QString& text) {
    // MIREA_DIFFERENTIAL_WHOLE asks for every text whole, to replay a sequence by hand.
    static const qsizetype SHOWN = qEnvironmentVariableIsSet("MIREA_DIFFERENTIAL_WHOLE") ? 1'000'000'000 : 60;
    const auto literal = [](QStringView part) {
        QString out;
        for (const QChar c : part) {
            if (c == '\n') {
                out += "\\n";
            } else if (c == '\r') {
                out += "\\r";
            } else if (c == '"' || c == '\\') {
                out += QString('\\') + c;
            } else if (c.unicode() < 0x20 || (c.unicode() >= 0x2000 && c.unicode() <= 0x206F) ||
                       c.category() == QChar::Mark_NonSpacing) {
                out += QString("\\u%1").arg(c.unicode(), 4, 16, QChar('0'));
            } else {
                out += c;
            }
        }
        return "\"" + out + "\"";
    };
    if (text.size() <= SHOWN) return literal(text).toStdString();
    return QString("<%1 characters: %2 … %3>")
        .arg(text.size())
        .arg(literal(QStringView(text).first(SHOWN / 2)), literal(QStringView(text).last(SHOWN / 2)))
        .toStdString();
}

std::string describe(const Event& event) {
    static const std::map<Qt::Key, const char*> NAMES{
        {Qt::Key_Backspace, "Backspace"},
        {Qt::Key_Delete, "Delete"},
        {Qt::Key_Left, "Left"},
        {Qt::Key_Right, "Right"},
        {Qt::Key_Up, "Up"},
        {Qt::Key_Down, "Down"},
        {Qt::Key_Home, "Home"},
        {Qt::Key_End, "End"},
        {Qt::Key_Return, "Return"},
        {Qt::Key_A, "A"},
        {Qt::Key_C, "C"},
        {Qt::Key_V, "V"},
        {Qt::Key_X, "X"},
        {Qt::Key_Y, "Y"},
        {Qt::Key_Z, "Z"},
    };
    switch (event.kind) {
        case Event::Kind::Key: {
            std::string modifiers;
            if (event.modifiers & Qt::ControlModifier) modifiers += "CTRL";
            if (event.modifiers & Qt::ShiftModifier) modifiers += modifiers.empty() ? "SHIFT" : " | SHIFT";
            const auto name = NAMES.find(event.key);
            const std::string key = name != NAMES.end() ? name->second : std::to_string(event.key);
            return "E::press(Qt::Key_" + key + (modifiers.empty() ? "" : ", " + modifiers) + ")";
        }
        case Event::Kind::Typed:
            return "E::typed('" + event.text.toStdString() + "')";
        case Event::Kind::Commit:
            return "E::commit(" + quoted(event.text) +
                   (event.caretAfter ? ", " + std::to_string(*event.caretAfter) : std::string()) + ")";
        case Event::Kind::Compose:
            if (event.selects) {
                return "E::composeSelecting(" + quoted(event.text) + ", " + std::to_string(event.start) + ", " +
                       std::to_string(event.length) + ")";
            }
            return "E::compose(" + quoted(event.text) +
                   (event.cursorAt ? ", " + std::to_string(*event.cursorAt) : std::string()) + ")";
        case Event::Kind::Paste:
            return "E::paste(" + quoted(event.text) + ")";
        case Event::Kind::Set:
            return "E::set(" + quoted(event.text) + ")";
        case Event::Kind::Replace:
            if (event.text.isEmpty() && event.start <= 0 && event.start + event.length >= 0) {
                return "E::deleteSurrounding(" + std::to_string(-event.start) + ", " +
                       std::to_string(event.start + event.length) + ")";
            }
            return "E::replace(" + quoted(event.text) + ", " + std::to_string(event.start) + ", " +
                   std::to_string(event.length) + ")";
        case Event::Kind::ComposeRegion:
            return "E::composeRegion(" + std::to_string(event.start) + ", " + std::to_string(event.length) + ")";
        case Event::Kind::Select:
            return "E::select(" + std::to_string(event.start) + ", " + std::to_string(event.length) + ")";
        case Event::Kind::Blur:
            return "E::blur()";
    }
    return {};
}

std::string describe(const std::vector<Event>& events) {
    std::string out;
    for (const Event& event : events) {
        out += "    " + describe(event) + ",\n";
    }
    return out;
}

/// Where two texts part, with some of each around it.
std::string parting(const QString& actual, const QString& expected) {
    qsizetype at = 0;
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) {
        ++at;
    }
    const auto around = [at](const QString& text) {
        qsizetype from = std::max<qsizetype>(at - 20, 0);
        qsizetype to = std::min<qsizetype>(at + 20, text.size());
        if (from > 0 && text[from].isLowSurrogate()) --from;
        if (to < text.size() && text[to].isLowSurrogate()) ++to;
        return quoted(text.sliced(from, to - from));
    };
    return QString("%1 characters against %2, parting at %3: %4 against %5")
        .arg(actual.size())
        .arg(expected.size())
        .arg(at)
        .arg(QString::fromStdString(around(actual)), QString::fromStdString(around(expected)))
        .toStdString();
}

/// Keeps, while it lives, the last warning of a position out of range, which comes before a crash, that the input
/// gives while it is watched. The bare editors warn of their own.
class RangeWarnings {
public:
    /// While it lives, the input is given an event.
    struct Watch {
        Watch() { isWatching = true; }
        ~Watch() { isWatching = false; }
        Watch(const Watch&) = delete;
        Watch& operator=(const Watch&) = delete;
    };

    RangeWarnings() { _usualHandler = qInstallMessageHandler(handle); }
    ~RangeWarnings() { qInstallMessageHandler(_usualHandler); }
    RangeWarnings(const RangeWarnings&) = delete;
    RangeWarnings& operator=(const RangeWarnings&) = delete;

    static inline QString last;

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (isWatching && message.contains("out of range")) last = message;
        _usualHandler(type, context, message);
    }
    static inline QtMessageHandler _usualHandler = nullptr;
    static inline bool isWatching = false;
};

/// One input and its reference, given the same events.
class Differential {
public:
    Differential(StageDriver& driver, TextInput& input, bool isMultiline)
        : _driver(driver),
          _input(input),
          _isMultiline(isMultiline),
          _room(isMultiline ? TextEditor::MULTILINE_ROOM : TextEditor::ONE_LINE_ROOM),
          _leaf(leafOf(*driver.all<TextEditor>(&input).at(0))),
          _reference(bareEditor(input)),
          _scratch(bareEditor(input)) {}

    ~Differential() {
        _reference.deleteLater();
        _scratch.deleteLater();
    }

    Differential(const Differential&) = delete;
    Differential& operator=(const Differential&) = delete;

    bool isMultiline() const { return _isMultiline; }
    qsizetype room() const { return _room; }
    bool isComposing() const { return !_lifted.isEmpty() || !compositionOf(_reference).isEmpty(); }
    qsizetype shownLength() const { return heldBy(_reference).size(); }
    bool hasSelection() const { return property(_reference, "selectionStart") != property(_reference, "selectionEnd"); }
    /// Stand-ins left to the marks that events make before the next text is set.
    qsizetype standInsLeft() const { return STAND_INS - std::ssize(_parts); }
    qsizetype caret() const { return property(_reference, "cursorPosition"); }
    qsizetype selectionStart() const { return property(_reference, "selectionStart"); }
    qsizetype selectionEnd() const { return property(_reference, "selectionEnd"); }
    qsizetype leafCaret() const { return property(_leaf, "cursorPosition"); }
    /// What is composed, as the input shows it.
    QString composed() const { return shownByInput(compositionOf(_reference)); }
    /// What the input shows, as a keyboard reads it.
    QString shownText() const { return shownByInput(heldBy(_reference)); }
    /// Where the reference holds a stand-in for a mark.
    std::vector<qsizetype> marks() const {
        const QString held = heldBy(_reference);
        std::vector<qsizetype> marks;
        for (qsizetype at = 0; at < held.size(); ++at) {
            if (isStandIn(held[at])) marks.push_back(at);
        }
        return marks;
    }
    /// What the input put on the clipboard last.
    const QString& copied() const { return _copied; }

    /// Gives the input the focus, for the events that follow.
    void focus() {
        const QRectF frame = _driver.frameOf(_input);
        const RangeWarnings::Watch watch;
        _driver.tapAt({frame.left() + 40, frame.top() + 25});
    }

    /// Gives both the event, and tells how the input then differs from the reference, if it does.
    std::optional<std::string> apply(const Event& event) {
        if (!_input.isFocused()) return "the input has lost the focus";
        const RangeWarnings warnings;
        // For a sequence that ends the program.
        static const bool traces = qEnvironmentVariableIsSet("MIREA_DIFFERENTIAL_TRACE");
        if (traces) std::cerr << describe(event) << std::endl;
        std::optional<std::string> difference;
        const int countBefore = documentOf(_reference).availableUndoSteps();
        const bool isPasteAtStart =
            (event.kind == Event::Kind::Paste || isLongCommit(event)) && property(_reference, "selectionEnd") == 0;
        std::optional<Carets> editCarets;
        // A copy leaves the caret to go on up and down as it went.
        if (!isLineMove(event) && !(event.isCopy() && event.key == Qt::Key_C)) _followsLeafUpAndDown = false;
        // What is composed before the event, which a key leaves as it is. The bare editor would move the caret and
        // edit as though the word were part of the text, so it is taken off while a key acts, as the input takes it.
        QString composing = compositionOf(_reference);
        const bool isKey =
            event.kind == Event::Kind::Key || event.kind == Event::Kind::Typed || event.kind == Event::Kind::Paste;
        if (isKey) {
            _lifted = composing;
            placeComposition({});
        } else {
            // The bare editor looks for the word being composed in the caret's line, and would take the selection out
            // for a word that it does not find there.
            placeComposition(composing, caret());
        }
        switch (event.kind) {
            case Event::Kind::Key:
                if (event.isCopy()) {
                    difference = copy(event);
                } else if (const std::optional<Edit> cut = wholeTextCut(event)) {
                    pressOnInput(event.key, event.modifiers);
                    deleteWhole(*cut, event.key == Qt::Key_Backspace ? Deleting::Back : Deleting::Forward,
                                event.modifiers == CTRL);
                    editCarets = event.key == Qt::Key_Backspace ? Carets{cut->end, cut->start + cut->kept()}
                                                                : Carets{cut->start, cut->start};
                } else if (isLineMove(event)) {
                    // A sign in place of a "…" is as wide, but not beside every character: the reference cannot
                    // find the same place on another line from beside one, nor while the caret goes on up and down
                    // from there, which is the editor's own doing and none of the input's. Nor from inside a
                    // character, such as between the two letters of a flag where a keyboard may put the caret: the
                    // bare editor goes from either side of it.
                    _followsLeafUpAndDown =
                        _followsLeafUpAndDown || caretX(_leaf) != caretX(_reference) || isInsideCharacter(caret());
                    pressOnInput(event.key, event.modifiers);
                    sendKey(_reference, event.key, event.modifiers, event.keyText());
                    // Nor where the line that the caret reaches holds a "…", whose place the bare editor finds a
                    // character aside beside its stand-in, which lays out otherwise on one side or the other; nor
                    // while a word is composed, with which where it was shown, such as after a selection, the bare
                    // editor judged the column.
                    _followsLeafUpAndDown =
                        _followsLeafUpAndDown ||
                        (leafCaret() != caret() && isBeside(leafCaret(), caret()) &&
                         (!composing.isEmpty() || xAt(_reference, leafCaret()) != xAt(_leaf, leafCaret()) ||
                          xAt(_reference, caret()) != xAt(_leaf, caret())));
                    // The caret only: the anchor is where the reference's own key left it, which a Shift, or a
                    // key that does not move, leaves where it was.
                    if (_followsLeafUpAndDown) {
                        const bool keepsAnchor = (event.modifiers & SHIFT) || selectionStart() != selectionEnd();
                        const qsizetype anchor = caret() == selectionStart() ? selectionEnd() : selectionStart();
                        selectInReference(static_cast<int>(keepsAnchor ? anchor : leafCaret()), leafCaret());
                    }
                } else if (event.key == Qt::Key_Return && !_lifted.isEmpty()) {
                    // Which enters what is composed first.
                    pressOnInput(event.key, event.modifiers);
                    placeComposition(std::exchange(_lifted, {}));
                    composing.clear();
                    commit(E::commit(composed()), false);
                    placeComposition({});
                    sendKey(_reference, event.key, event.modifiers, event.keyText());
                } else if (endsRun(event)) {
                    pressOnInput(event.key, event.modifiers);
                    takeLastOfRun();
                } else {
                    pressOnInput(event.key, event.modifiers);
                    // An undo of a Delete puts the caret back where it was.
                    if (const qsizetype at = caret(); deletesPairWhole(event)) {
                        editCarets = Carets{at, at};
                    } else {
                        sendKey(_reference, event.key, event.modifiers, event.keyText());
                    }
                    // The bare editor's caret would go on up and down from where it was before the key.
                    if (event.isDeletion()) keepCaretColumn();
                }
                keepCaretOffPairs(event);
                break;
            case Event::Kind::Typed: {
                const RangeWarnings::Watch watch;
                QTest::keyClick(&_driver.window, event.text.front().toLatin1());
                _driver.settle();
            }
                sendKey(_reference, event.key, {}, event.keyText());
                break;
            case Event::Kind::Commit:
                editCarets = commit(event);
                placeComposition({});
                break;
            case Event::Kind::Compose: {
                QList<QInputMethodEvent::Attribute> attributes{underlined(event.text.size())};
                if (event.cursorAt) attributes.push_back({QInputMethodEvent::Cursor, *event.cursorAt, 1, {}});
                QList<QInputMethodEvent::Attribute> taken = attributes;
                if (event.selects) {
                    attributes.push_back(selectionAttribute(event));
                    const bool takesSelectionOut =
                        hasSelection() && (_region ? restored(event.text) : event.text) != compositionOf(_reference);
                    if (const std::optional<QInputMethodEvent::Attribute> within =
                            withinText(attributes.back(), takesSelectionOut)) {
                        taken.push_back(*within);
                    }
                }
                QInputMethodEvent ours(event.text, attributes);
                sendToInput(ours);
                const QString held = _region ? restored(event.text) : event.text;
                QInputMethodEvent reference(held, taken);
                QCoreApplication::sendEvent(&_reference, &reference);
                placeComposition(held);
                if (event.selects) keepPairsWhole();
                break;
            }
            case Event::Kind::Paste:
                paste(event.text);
                break;
            case Event::Kind::Set:
                set(event.text);
                break;
            case Event::Kind::Replace:
                editCarets = replace(event);
                placeComposition({});
                break;
            case Event::Kind::ComposeRegion:
                composeRegion(event);
                break;
            case Event::Kind::Select:
                select(event);
                break;
            case Event::Kind::Blur:
                blur();
                break;
        }
        followHistory(event, countBefore, isPasteAtStart, editCarets);
        keepInside();
        // A key or a paste leaves what is composed as it was, and a keyboard's event has the reference compose what it
        // composes.
        _lifted.clear();
        placeComposition(isKey ? composing : compositionOf(_reference));
        // A word taken back into composing keeps its stand-ins until it is committed or given up.
        if (!isComposing()) _region.reset();
        if (difference) return difference;
        if (!RangeWarnings::last.isEmpty()) return "Qt warned: " + std::exchange(RangeWarnings::last, {}).toStdString();
        if (std::optional<std::string> unsound = outside()) return unsound;
        return this->difference();
    }

private:
    /// An edit of the reference for one in the whole text: it replaces the part from `start` to `end` with a stand-in
    /// for what is left of a part on its left, if anything is, `inserted`, and a stand-in for what is left of one on
    /// its right.
    struct Edit {
        qsizetype start;
        qsizetype end;
        std::optional<QString> left{};
        std::optional<QString> right{};
        QString inserted{};

        qsizetype kept() const { return (left ? 1 : 0) + (right ? 1 : 0); }
        bool isNone() const { return start == end && !left && !right && inserted.isEmpty(); }
    };
    struct Carets {
        qsizetype undone;
        qsizetype redone;
    };
    /// What makes a deletion: a key that deletes back, one that deletes forward, or a keyboard.
    enum class Deleting { Back, Forward, Keyboard };
    /// A deletion in the whole text that left a "…" standing for less, as `standIn`, and for what lay before what it
    /// took or after.
    struct Shortened {
        Deleting by;
        QChar standIn;
        bool keepsStart;
    };
    /// A character of the whole text, as a bare editor holds it to edit in it: which character of the reference
    /// it comes from, and which characters of that one's whole text it is.
    struct Source {
        qsizetype shown;
        qsizetype from;
        qsizetype to;
    };
    /// The whole text of what the reference holds as a bare editor holds it, in one line with every line break as one
    /// space, and where each of its characters comes from.
    struct WholeText {
        QString text;
        std::vector<Source> sources;
        qsizetype heldLength = 0;

        /// Where a place in what the reference holds is in the whole text.
        qsizetype placeOf(qsizetype shown) const {
            return std::ranges::lower_bound(sources, shown, {}, &Source::shown) - sources.begin();
        }
        /// Where a place in the whole text is in what the reference holds, which has a place there.
        qsizetype heldPlaceOf(qsizetype place) const {
            if (place == std::ssize(sources)) return heldLength;
            if (sources[place].from > 0) throw std::runtime_error("a place inside what a stand-in stands for");
            return sources[place].shown;
        }
    };

    static QQuickItem& leafOf(const QQuickItem& item) {
        for (QQuickItem* child : item.childItems()) {
            // Of a class that the leaf's own line of QML derives.
            if (child->inherits("QQuickTextEdit")) return *child;
            if (QQuickItem* found = &leafOf(*child); found != child) return *found;
        }
        return const_cast<QQuickItem&>(item);
    }

    QQuickItem& bareEditor(const TextInput& input) {
        QQuickItem& editor = createLeaf(Stage::current(), _isMultiline ? MULTILINE_EDITOR : ONE_LINE_EDITOR);
        // What the inputs' looks give a text.
        editor.setProperty("font", Fonts::font(CustomTheme::sRegularFontDiscription, 25));
        editor.setWidth(UNWRAPPED_WIDTH);
        editor.setPosition({0, input.y() + 4 * Stage::HEIGHT});
        editor.setOpacity(0);
        return editor;
    }

    void pressOnInput(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        const RangeWarnings::Watch watch;
        _driver.pressKey(key, modifiers);
    }
    void sendToInput(QInputMethodEvent& event) {
        const RangeWarnings::Watch watch;
        QCoreApplication::sendEvent(_driver.window.focusObject(), &event);
        _driver.settle();
    }

    QChar standFor(const QString& part) {
        if (standInsLeft() == 0) throw std::runtime_error("more marks than stand-ins");
        _parts.push_back(part);
        return QChar(static_cast<char16_t>(FIRST_STAND_IN + _parts.size() - 1));
    }
    const QString* partOf(QChar c) const {
        const qsizetype index = c.unicode() - FIRST_STAND_IN;
        return index >= 0 && index < std::ssize(_parts) ? &_parts[index] : nullptr;
    }
    bool isElastic(QChar c) const {
        const QString* part = partOf(c);
        return part && graphemes(*part) > 1;
    }
    bool isStandIn(QChar c) const {
        return partOf(c) ||
               (!_isMultiline && std::ranges::find(BREAK_STAND_INS, c, &BreakStandIn::shown) != BREAK_STAND_INS.end());
    }

    /// A format of a stand-in's own, different from every other's.
    QTextCharFormat standInFormat(QTextCharFormat format) {
        format.setObjectType(QTextFormat::UserObject + ++_standInFormats);
        return format;
    }
    /// Enters a text of the reference's at the cursor, each of its stand-ins with a format of its own.
    void insertShown(QTextCursor& cursor, QStringView text) {
        QTextCharFormat typed = cursor.charFormat();
        // As Qt types a character after a stand-in.
        typed.clearProperty(QTextFormat::ObjectType);
        qsizetype from = 0;
        for (qsizetype at = 0; at < text.size(); ++at) {
            if (!isStandIn(text[at])) continue;
            if (at > from) cursor.insertText(text.sliced(from, at - from).toString(), typed);
            cursor.insertText(QString(text[at]), standInFormat(typed));
            from = at + 1;
        }
        if (from < text.size()) cursor.insertText(text.sliced(from).toString(), typed);
    }
    /// Gives the stand-ins that the reference holds from `from` on, in `text`, each a format of its own.
    void formatStandIns(QTextCursor& cursor, qsizetype from, QStringView text) {
        for (qsizetype at = 0; at < text.size(); ++at) {
            if (!isStandIn(text[at])) continue;
            cursor.setPosition(static_cast<int>(from + at));
            cursor.setPosition(static_cast<int>(from + at + 1), QTextCursor::KeepAnchor);
            cursor.mergeCharFormat(standInFormat({}));
        }
    }

    /// What the input lets in of a text that the user enters.
    QString accepted(QString text) const {
        if (!_isMultiline) text.remove('\r').remove('\n');
        return text;
    }

    /// What the reference is given of a text where `room` characters are left.
    QString shown(const QString& text, qsizetype room) {
        const QString source = _isMultiline ? withLineFeeds(text) : text;
        const qsizetype cut = source.size() <= room ? source.size() : cutBack(source, room);
        QString shown;
        for (qsizetype at = 0; at < cut; ++at) {
            const qsizetype breakLength = _isMultiline ? 0 : lineBreakAt(QStringView(source).sliced(at));
            if (breakLength == 0) {
                shown += source[at];
                continue;
            }
            const QStringView lineBreak = QStringView(source).sliced(at, breakLength);
            shown += std::ranges::find(BREAK_STAND_INS, lineBreak, &BreakStandIn::lineBreak)->shown;
            at += breakLength - 1;
        }
        if (cut < source.size()) shown += standFor(source.sliced(cut));
        return shown;
    }

    /// What a character of the reference stands for in the whole text.
    QString whole(QChar c) const {
        if (const QString* part = partOf(c)) return *part;
        if (!_isMultiline) {
            const auto standIn = std::ranges::find(BREAK_STAND_INS, c, &BreakStandIn::shown);
            if (standIn != BREAK_STAND_INS.end()) return standIn->lineBreak.toString();
        }
        return c;
    }
    QString whole(QStringView shown) const {
        QString text;
        for (const QChar c : shown) {
            text += whole(c);
        }
        return text;
    }
    /// What the input shows for a character of the reference.
    QChar shownByInput(QChar c) const {
        if (partOf(c)) return u'…';
        if (isStandIn(c)) return u' ';
        return c;
    }
    QString shownByInput(QString held) const {
        for (QChar& c : held) {
            c = shownByInput(c);
        }
        return held;
    }

    void set(const QString& text) {
        placeComposition({});
        {
            const RangeWarnings::Watch watch;
            _input.setText(text);
            _driver.settle();
        }
        // No mark that was made before can come back.
        _parts.clear();
        _shortened.clear();
        const QString shownText = shown(text, _room);
        _reference.setProperty("text", shownText);
        QTextCursor cursor(&documentOf(_reference));
        formatStandIns(cursor, 0, shownText);
        documentOf(_reference).clearUndoRedoStacks();
        _pristine = text;
        pressOnInput(Qt::Key_Home, CTRL);
        sendKey(_reference, Qt::Key_Home, CTRL, {});
    }

    void paste(const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        pressOnInput(Qt::Key_V, CTRL);
        enterAsPasted(text);
    }

    /// Enters a text in place of the selection as the editor pastes it, with a stand-in for what there is no room for.
    void enterAsPasted(const QString& text) {
        const qsizetype start = property(_reference, "selectionStart");
        const qsizetype end = property(_reference, "selectionEnd");
        const qsizetype room = std::max(_room - (shownLength() - (end - start)), TextEditor::LEAST_PASTED);
        // The stand-ins come with their formats, as the input's marks do.
        const QString entered = shown(accepted(text), room);
        // The bare editor pastes nothing, and leaves the selection, where nothing is let in.
        if (entered.isEmpty()) return;
        QTextDocument pasted;
        QTextCursor into(&pasted);
        insertShown(into, entered);
        QTextCursor cursor(&documentOf(_reference));
        cursor.setPosition(static_cast<int>(start));
        cursor.setPosition(static_cast<int>(end), QTextCursor::KeepAnchor);
        cursor.insertFragment(QTextDocumentFragment(&pasted));
        keepCaretColumn();
    }

    /// As the editor does after an edit of its own, the caret moves up and down from where it is now.
    void keepCaretColumn() {
        const int caret = property(_reference, "cursorPosition");
        selectInReference(caret, caret);
    }

    std::optional<std::string> copy(const Event& event) {
        QClipboard& clipboard = *QGuiApplication::clipboard();
        clipboard.clear();
        pressOnInput(event.key, event.modifiers);
        _copied = clipboard.text();
        clipboard.clear();
        sendKey(_reference, event.key, event.modifiers, event.keyText());
        const QString expected = whole(clipboard.text());
        if (_copied == expected) return std::nullopt;
        return "the clipboard holds " + parting(_copied, expected);
    }

    static QInputMethodEvent::Attribute underlined(qsizetype length) {
        QTextCharFormat format;
        format.setFontUnderline(true);
        return {QInputMethodEvent::TextFormat, 0, static_cast<int>(length), format};
    }

    qsizetype selectedLength() const { return selectionEnd() - selectionStart(); }
    /// Whether a "…" stands for more than one code unit, where a keyboard's range acts on the whole text.
    bool standsForMore(QChar c) const {
        const QString* part = partOf(c);
        return part && part->size() > 1;
    }

    /// Whether a commit enters as a paste does: longer than the room that is left, and than what a paste enters at
    /// least.
    bool isLongCommit(const Event& event) const {
        if (event.kind != Event::Kind::Commit) return false;
        const QString text = accepted(event.text);
        const qsizetype length = (_isMultiline ? withLineFeeds(text) : text).size();
        return length > _room - (shownLength() - selectedLength()) && length > TextEditor::LEAST_PASTED;
    }

    /// Where a Selection attribute starts for `position`: the editor reads it from the start of the paragraph that
    /// the caret is in once the event has entered `entered` at `at`.
    int selectionAttributeStart(qsizetype position, qsizetype at, const QString& entered) const {
        const qsizetype lastBreak = entered.lastIndexOf('\n');
        const qsizetype paragraph =
            lastBreak >= 0 ? at + lastBreak + 1 : documentOf(_reference).findBlock(static_cast<int>(at)).position();
        return static_cast<int>(position - paragraph);
    }

    /// What the reference composes or commits for a word that the keyboard composes or commits in place of one that it
    /// took back into composing: each stand-in comes back where the two words share their start or their end.
    QString restored(const QString& word) const {
        const QString& taken = _region->shown;
        const qsizetype shorter = std::min(taken.size(), word.size());
        qsizetype start = 0;
        while (start < shorter && taken[start] == word[start]) {
            ++start;
        }
        qsizetype end = 0;
        while (end < shorter - start && taken[taken.size() - 1 - end] == word[word.size() - 1 - end]) {
            ++end;
        }
        QString held = word;
        for (qsizetype at = 0; at < start; ++at) {
            held[at] = _region->held[at];
        }
        for (qsizetype at = 1; at <= end; ++at) {
            held[held.size() - at] = _region->held[taken.size() - at];
        }
        return held;
    }

    /// Gives the reference an input method's event that enters its commit string at `at`, each stand-in in it with a
    /// format of its own, given in the same edit.
    void sendEntering(QInputMethodEvent& event, qsizetype at) {
        const QString entered = event.commitString();
        if (std::ranges::none_of(entered, [this](QChar c) { return isStandIn(c); })) {
            QCoreApplication::sendEvent(&_reference, &event);
            return;
        }
        QTextCursor cursor(&documentOf(_reference));
        cursor.setPosition(static_cast<int>(caret()));
        cursor.beginEditBlock();
        QCoreApplication::sendEvent(&_reference, &event);
        formatStandIns(cursor, at, entered);
        cursor.endEditBlock();
    }

    /// A commit: as a paste where it is long, and otherwise as the editor commits, with the stand-ins of a word taken
    /// back into composing that stay. Gives where the caret goes after an undo and a redo of an edit of the
    /// reference's own.
    std::optional<Carets> commit(const Event& event, bool toInput = true) {
        const bool isLong = isLongCommit(event);
        const qsizetype at = selectionStart();
        const QString entered =
            isLong ? QString() : shown(_region ? restored(accepted(event.text)) : accepted(event.text), WHOLE);
        QList<QInputMethodEvent::Attribute> attributes;
        if (event.caretAfter) {
            attributes.push_back(
                {QInputMethodEvent::Selection, selectionAttributeStart(*event.caretAfter, at, entered), 0, {}});
        }
        QInputMethodEvent ours({}, attributes);
        ours.setCommitString(event.text);
        if (toInput) sendToInput(ours);
        if (isLong) {
            placeComposition({});
            enterAsPasted(event.text);
            return std::nullopt;
        }
        if (!_region || std::ranges::none_of(entered, [this](QChar c) { return isStandIn(c); })) {
            QInputMethodEvent reference({}, attributes);
            reference.setCommitString(entered);
            // The bare editor's redo of the stand-ins that it formats in the same step puts the caret past them.
            const bool formats = std::ranges::any_of(entered, [this](QChar c) { return isStandIn(c); });
            const qsizetype undone = hasSelection() ? selectionEnd() : caret();
            sendEntering(reference, at);
            keepPairsWhole();
            return formats && !event.caretAfter ? std::optional(Carets{undone, at + entered.size()}) : std::nullopt;
        }
        // A word taken back into composing enters with the stand-ins that it gives back, piece by piece, each with
        // the format that it keeps, in place of the selection in the same step.
        placeComposition({});
        QTextCursor cursor(&documentOf(_reference));
        cursor.setPosition(static_cast<int>(at));
        cursor.setPosition(static_cast<int>(selectionEnd()), QTextCursor::KeepAnchor);
        cursor.beginEditBlock();
        cursor.removeSelectedText();
        insertShown(cursor, entered);
        cursor.endEditBlock();
        // As the editor's own commit, which its caret then goes up and down from.
        keepCaretColumn();
        if (!attributes.isEmpty()) {
            QInputMethodEvent move({}, attributes);
            QCoreApplication::sendEvent(&_reference, &move);
            keepPairsWhole();
        }
        return std::nullopt;
    }

    /// An input method's Selection attribute leaves the caret before a pair of halves that it would put it between,
    /// and a selection with the pairs at its ends whole.
    void keepPairsWhole() {
        const QString held = heldBy(_reference);
        const qsizetype start = selectionStart();
        const qsizetype end = selectionEnd();
        if (start == end) {
            if (cutsPair(held, start)) placeCaret(static_cast<int>(start - 1));
            return;
        }
        const int wholeStart = static_cast<int>(cutsPair(held, start) ? start - 1 : start);
        const int wholeEnd = static_cast<int>(cutsPair(held, end) ? end + 1 : end);
        if (wholeStart == start && wholeEnd == end) return;
        const bool isForward = caret() == end;
        selectInReference(isForward ? wholeStart : wholeEnd, isForward ? wholeEnd : wholeStart);
    }

    /// A keyboard's commit in place of a range around the caret, once the selection is taken out: as the editor
    /// takes it, but where the range or the caret touches a "…" that stands for more than one code unit, as a bare
    /// editor takes it that holds the whole text, which also tells where the caret goes. Gives where the caret goes
    /// after an undo and a redo of an edit of the reference's own.
    std::optional<Carets> replace(const Event& event) {
        const qsizetype selectionStart = this->selectionStart();
        const qsizetype selectionEnd = this->selectionEnd();
        // Where the edit takes out a selection, an undo leaves the caret at its end.
        const qsizetype caretBefore = selectionEnd > selectionStart ? selectionEnd : caret();
        const QString held = heldBy(_reference);
        const QString rest = held.first(selectionStart) + held.sliced(selectionEnd);
        const QString entered = shown(accepted(event.text), WHOLE);
        QInputMethodEvent ours;
        ours.setCommitString(event.text, event.start, event.length);
        sendToInput(ours);
        if (event.text.isEmpty() && event.length == 0) {
            // Which the editor takes as no edit at all.
            QInputMethodEvent reference;
            reference.setCommitString({}, event.start, 0);
            QCoreApplication::sendEvent(&_reference, &reference);
            return std::nullopt;
        }
        // The range as the editor takes it, in the whole text: where it reaches into what a "…" stands for, the
        // characters that it stands for count.
        const WholeText text = wholeText(rest);
        const qsizetype wholeCaret = text.placeOf(selectionStart);
        const auto [wholeFrom, wholeTo] = keyboardRange(text.text.size(), wholeCaret, event.start, event.length);
        const auto [cutFrom, cutTo] = withWholePairs(text.text, wholeFrom, wholeTo);
        if (std::none_of(text.sources.begin() + std::min(cutFrom, wholeCaret),
                         text.sources.begin() + std::max(cutTo, wholeCaret),
                         [&](const Source& source) { return standsForMore(rest[source.shown]); })) {
            const qsizetype start = text.heldPlaceOf(cutFrom);
            const qsizetype end = text.heldPlaceOf(cutTo);
            if (start == end && entered.isEmpty()) {
                takeOutSelection();
                return std::nullopt;
            }
            // Given within the text, as the editor takes one that reaches outside it.
            QInputMethodEvent reference;
            reference.setCommitString(entered, static_cast<int>(start - selectionStart), static_cast<int>(end - start));
            sendEntering(reference, start);
            // What enters with a stand-in is the input's own edit, and an undo puts the caret back where it was.
            if (std::ranges::any_of(entered, [this](QChar c) { return isStandIn(c); })) {
                return Carets{caretBefore, caret()};
            }
            return std::nullopt;
        }
        // The same edit by a bare editor that holds the whole text, with its caret at the same place, which its own
        // caret follows.
        QString wholeEntered = entered;
        std::ranges::replace_if(
            wholeEntered, [this](QChar c) { return isStandIn(c); }, u' ');
        _scratch.setProperty("text", text.text);
        _scratch.setProperty("cursorPosition", static_cast<int>(wholeCaret));
        QInputMethodEvent scratch;
        scratch.setCommitString(wholeEntered, static_cast<int>(cutFrom - wholeCaret),
                                static_cast<int>(cutTo - cutFrom));
        QCoreApplication::sendEvent(&_scratch, &scratch);
        const QString wholeAfter = text.text.first(cutFrom) + wholeEntered + text.text.sliced(cutTo);
        if (heldBy(_scratch) != wholeAfter) throw std::runtime_error("the bare editor replaced another part");
        const Edit edit = editOf(rest, text, cutFrom, cutTo, entered);
        const bool hasSelection = selectionEnd > selectionStart;
        const bool wasComposing = isComposing();
        // The bare editor would take out the selection in a step of its own when it drops what is composed.
        placeComposition({});
        // Where the whole text is left as it was, so is the caret.
        if (edit.isNone() && !hasSelection) return std::nullopt;
        if (event.text.isEmpty() && !hasSelection && !wasComposing) {
            deleteWhole(edit, Deleting::Keyboard);
        } else {
            editWhole(edit, selectionStart, selectionEnd);
            // As after the editor's own edit, the caret goes up and down from where it is now.
            keepCaretColumn();
        }
        const WholeText after = wholeText(heldBy(_reference));
        if (after.text != wholeAfter) {
            throw std::runtime_error("the reference holds another whole text than the bare editor");
        }
        const qsizetype caretAfter = after.heldPlaceOf(property(_scratch, "cursorPosition"));
        placeCaret(static_cast<int>(caretAfter));
        keepCaretColumn();
        return Carets{caretBefore, caretAfter};
    }

    /// Takes out the selection, as the editor does first for a keyboard's replacement, even of nothing.
    void takeOutSelection() {
        placeComposition({});
        if (!hasSelection()) return;
        QTextCursor cursor(&documentOf(_reference));
        cursor.setPosition(static_cast<int>(selectionStart()));
        cursor.setPosition(static_cast<int>(selectionEnd()), QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        // As after the editor's own edit, the caret goes up and down from where it is now.
        keepCaretColumn();
    }

    /// The keyboard takes the characters of a range around the caret back into composing, as the input shows them.
    void composeRegion(const Event& event) {
        const qsizetype from = caret() + event.start;
        const QString shown = heldBy(_leaf).mid(from, event.length);
        const QString held = heldBy(_reference).mid(from, event.length);
        QInputMethodEvent ours(shown, {underlined(shown.size())});
        ours.setCommitString({}, event.start, event.length);
        sendToInput(ours);
        QInputMethodEvent reference(held, {underlined(held.size())});
        reference.setCommitString({}, event.start, event.length);
        QCoreApplication::sendEvent(&_reference, &reference);
        placeComposition(held);
        _region = Region{shown, held};
    }

    void select(const Event& event) {
        const QInputMethodEvent::Attribute attribute = selectionAttribute(event);
        QInputMethodEvent ours({}, {attribute});
        sendToInput(ours);
        QList<QInputMethodEvent::Attribute> attributes;
        // Which ends a word composed over a selection, and so takes the selection out.
        const bool takesSelectionOut = hasSelection() && !compositionOf(_reference).isEmpty();
        if (const std::optional<QInputMethodEvent::Attribute> taken = withinText(attribute, takesSelectionOut))
            attributes.push_back(*taken);
        QInputMethodEvent reference({}, attributes);
        QCoreApplication::sendEvent(&_reference, &reference);
        // Which ends what is composed, that the bare editor may leave in the line that the caret has left.
        placeComposition({});
        keepPairsWhole();
    }

    /// A keyboard's selection from `start` in the text, `length` far, which the editor counts from the start of the
    /// caret's paragraph.
    QInputMethodEvent::Attribute selectionAttribute(const Event& event) const {
        const qsizetype paragraph = documentOf(_reference).findBlock(static_cast<int>(caret())).position();
        return {QInputMethodEvent::Selection, static_cast<int>(event.start - paragraph), event.length, {}};
    }

    /// A selection as the reference takes it: none where it starts outside the text, and the caret alone at its
    /// start where it ends outside. The bare editor would take the one end of it that lies within the text.
    /// A word that the editor composes anew over a selection takes the selection out first.
    std::optional<QInputMethodEvent::Attribute> withinText(QInputMethodEvent::Attribute attribute,
                                                           bool takesSelectionOut = false) const {
        const int taken = takesSelectionOut ? static_cast<int>(selectionEnd() - selectionStart()) : 0;
        const int last = documentOf(_reference).characterCount() - 1 - taken;
        const int at = static_cast<int>(takesSelectionOut ? selectionStart() : caret());
        const int paragraph = documentOf(_reference).findBlock(at).position();
        const int anchor = paragraph + attribute.start;
        if (anchor < 0 || anchor > last) return std::nullopt;
        if (anchor + attribute.length < 0 || anchor + attribute.length > last) attribute.length = 0;
        return attribute;
    }

    /// The input loses the focus, which enters what is composed, and gets it back from a tap.
    void blur() {
        {
            const RangeWarnings::Watch watch;
            _driver.all<TextEditor>(&_input).at(0)->clearFocus();
            _driver.settle();
        }
        if (_input.isFocused()) throw std::runtime_error("the input kept the focus");
        if (isComposing()) commit(E::commit(composed()), false);
        placeComposition({});
        _driver.scrollIntoView(_input);
        focus();
        if (!_input.isFocused()) throw std::runtime_error("a tap gave the input no focus");
        // A tap puts the caret by its pixels, which a sign in place of a "…" may not have.
        followLeafCaret();
    }

    /// Selects in the reference from `anchor` to `caret` with what is composed kept at the caret: the bare editor's
    /// own selecting enters what is composed first, and takes out a selection that it was composed over.
    void selectInReference(int anchor, int caret) {
        const QString composing = compositionOf(_reference);
        placeComposition({});
        QMetaObject::invokeMethod(&_reference, "select", Q_ARG(int, anchor), Q_ARG(int, caret));
        placeComposition(composing);
    }
    void placeCaret(qsizetype at) { selectInReference(static_cast<int>(at), static_cast<int>(at)); }

    /// Puts the reference's caret and selection where the leaf has them.
    void followLeafCaret() {
        const int start = property(_leaf, "selectionStart");
        const int end = property(_leaf, "selectionEnd");
        const bool isBackward = start != end && leafCaret() == start;
        selectInReference(isBackward ? end : start, isBackward ? start : end);
    }

    /// The bare editor's keys may stop between the two halves of a pair, as its finder of characters misjudges some
    /// after "ष": the reference's caret goes on over the pair the way that the key moved it, and a selection takes
    /// the pair whole.
    void keepCaretOffPairs(const Event& event) {
        const QString held = heldBy(_reference);
        const qsizetype at = caret();
        if (!cutsPair(held, at)) return;
        const bool isForward = event.key == Qt::Key_Right || event.key == Qt::Key_Down || event.key == Qt::Key_End ||
                               event.key == Qt::Key_PageDown;
        const qsizetype anchor = caret() == selectionEnd() ? selectionStart() : selectionEnd();
        const int to = static_cast<int>(isForward ? at + 1 : at - 1);
        selectInReference(static_cast<int>(anchor == at ? to : anchor), to);
    }

    /// The bare editor's Delete takes half a pair where its finder of characters puts a boundary between the halves,
    /// as after "ष": the reference's takes the pair whole.
    bool deletesPairWhole(const Event& event) {
        if (event.key != Qt::Key_Delete || event.modifiers != Qt::NoModifier || hasSelection()) return false;
        QTextCursor cursor(&documentOf(_reference));
        cursor.setPosition(static_cast<int>(caret()));
        cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
        const QString held = heldBy(_reference);
        if (!cutsPair(held, cursor.position())) return false;
        // The character that starts at the caret, read without what comes before it, which misleads the finder.
        const QString rest = held.sliced(caret());
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, rest);
        const auto [from, to] = withWholePairs(rest, 0, std::max<qsizetype>(finder.toNextBoundary(), 1));
        cursor.setPosition(static_cast<int>(caret() + to), QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        return true;
    }

    /// The bare editor may leave its caret past the end of the text, which the reference's stays within.
    void keepInside() {
        const int last = documentOf(_reference).characterCount() - 1;
        const int at = static_cast<int>(caret());
        const int anchor = static_cast<int>(at == selectionEnd() ? selectionStart() : selectionEnd());
        if (at >= 0 && at <= last && anchor >= 0 && anchor <= last) return;
        selectInReference(std::clamp(anchor, 0, last), std::clamp(at, 0, last));
    }

    /// What is composed is at the caret, or after a selection, which would be drawn over it, and nowhere else. The
    /// bare editor shows a word that it composes where the caret was when a key, an undo or a selection moves the
    /// caret, even past the end of its line, and leaves it in that line when the caret goes to another, where an undo
    /// that brings the caret back brings the word back with it, whose composing has ended; it loses the word when a
    /// key joins its line to another.
    void placeComposition(const QString& composing, std::optional<qsizetype> place = {}) {
        QTextDocument& document = documentOf(_reference);
        const int at = static_cast<int>(place.value_or(selectionEnd()));
        const QTextBlock caretBlock = document.findBlock(at);
        const int into = at - caretBlock.position();
        bool isPlaced = false;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            QTextLayout& layout = *block.layout();
            if (layout.preeditAreaText().isEmpty()) continue;
            if (block == caretBlock && layout.preeditAreaText() == composing && layout.preeditAreaPosition() == into) {
                isPlaced = true;
                continue;
            }
            layout.setPreeditArea(-1, {});
            document.markContentsDirty(block.position(), block.length());
        }
        if (isPlaced || composing.isEmpty() || !caretBlock.isValid()) return;
        caretBlock.layout()->setPreeditArea(into, composing);
        document.markContentsDirty(caretBlock.position(), caretBlock.length());
    }

    /// Where an editor shows what it composes, in its whole document; -1 where it composes nothing. Two places, where
    /// it composes in two lines, are told as -2.
    static qsizetype compositionPlace(const QQuickItem& editor) {
        qsizetype place = -1;
        const QTextDocument& document = documentOf(editor);
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            if (block.layout()->preeditAreaText().isEmpty()) continue;
            if (place != -1) return -2;
            place = block.position() + block.layout()->preeditAreaPosition();
        }
        return place;
    }

    /// Where the leaf has its caret, its anchor or what it composes outside its text, or half a pair in its text or
    /// in the input's.
    std::optional<std::string> outside() const {
        const QTextDocument& document = documentOf(_leaf);
        const int last = document.characterCount() - 1;
        for (const char* name : {"cursorPosition", "selectionStart", "selectionEnd"}) {
            if (const int at = property(_leaf, name); at < 0 || at > last) {
                return QString("its %1 is %2 in a text of %3").arg(name).arg(at).arg(last).toStdString();
            }
        }
        // After a selection, which would be drawn over it.
        const int selectionEnd = property(_leaf, "selectionEnd");
        const QTextBlock caretBlock = document.findBlock(selectionEnd);
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            const QString composed = block.layout()->preeditAreaText();
            if (composed.isEmpty()) continue;
            const qsizetype at = block.position() + block.layout()->preeditAreaPosition();
            if (block != caretBlock || at < 0 || at > last) {
                return "it composes " + quoted(composed) + " at " + std::to_string(at) + " in a text of " +
                       std::to_string(last) + ", away from the line of its caret or selection's end at " +
                       std::to_string(selectionEnd);
            }
        }
        const auto half = [](const QString& text) -> qsizetype {
            for (qsizetype at = 0; at < text.size(); ++at) {
                if (text[at].isHighSurrogate() && !(at + 1 < text.size() && text[at + 1].isLowSurrogate())) return at;
                if (text[at].isLowSurrogate() && !(at > 0 && text[at - 1].isHighSurrogate())) return at;
            }
            return -1;
        };
        if (const QString held = heldBy(_leaf); half(held) >= 0) {
            return "it shows half a pair at " + std::to_string(half(held)) + " of " + quoted(held);
        }
        if (const qsizetype at = half(_input.text()); at >= 0) {
            return "its text holds half a pair at " + std::to_string(at) + " of " + quoted(_input.text());
        }
        return std::nullopt;
    }

    /// The whole text of `held`, as a bare editor holds it to edit in it.
    WholeText wholeText(const QString& held) const {
        WholeText text{{}, {}, held.size()};
        for (qsizetype at = 0; at < held.size(); ++at) {
            const QString part = whole(held[at]);
            for (qsizetype in = 0; in < part.size(); ++in) {
                const qsizetype breakLength = _isMultiline ? 0 : lineBreakAt(QStringView(part).sliced(in));
                const qsizetype length = std::max<qsizetype>(breakLength, 1);
                text.text += breakLength > 0 ? QChar(u' ') : part[in];
                text.sources.push_back({at, in, in + length});
                in += length - 1;
            }
        }
        return text;
    }

    /// The edit of `held` that replaces the characters from `from` to `to` of its whole text with `inserted`, which
    /// the reference holds as it is.
    Edit editOf(const QString& held, const WholeText& text, qsizetype from, qsizetype to,
                const QString& inserted) const {
        const std::vector<Source>& sources = text.sources;
        if (from == to) {
            const qsizetype at = from < std::ssize(sources) ? sources[from].shown : held.size();
            // Strictly inside what a "…" stands for, which it splits in two around what it inserts.
            if (from == std::ssize(sources) || sources[from].from == 0 || inserted.isEmpty()) {
                return {at, at, {}, {}, inserted};
            }
            const QString part = whole(held[at]);
            return {at, at + 1, part.first(sources[from].from), part.sliced(sources[from].from), inserted};
        }
        const Source& first = sources[from];
        const Source& last = sources[to - 1];
        Edit edit{first.shown, last.shown + 1, {}, {}, inserted};
        if (first.from > 0) edit.left = whole(held[first.shown]).first(first.from);
        if (const QString rest = whole(held[last.shown]).sliced(last.to); !rest.isEmpty()) edit.right = rest;
        if ((edit.left && !partOf(held[first.shown])) || (edit.right && !partOf(held[last.shown]))) {
            throw std::runtime_error("an edit took part of a line break");
        }
        return edit;
    }

    /// Where a key deletes as in the whole text: next to a "…" that stands for more than one character, or while a
    /// word is composed.
    std::optional<Edit> wholeTextCut(const Event& event) {
        if (!event.isDeletion() || hasSelection()) return std::nullopt;
        const QString held = heldBy(_reference);
        const qsizetype caret = property(_reference, "cursorPosition");
        const bool isBack = event.key == Qt::Key_Backspace;
        const bool isWord = event.modifiers == Qt::ControlModifier;
        // Whether the key may act on the shown text alone.
        bool isShown = false;
        if (!isComposing()) {
            // What the key reaches from the caret: a character as the editor moves over it, or a word.
            QTextCursor cursor(&documentOf(_reference));
            cursor.setPosition(static_cast<int>(caret));
            if (isWord) {
                cursor.movePosition(isBack ? QTextCursor::PreviousWord : QTextCursor::NextWord);
            } else {
                cursor.movePosition(isBack ? QTextCursor::PreviousCharacter : QTextCursor::NextCharacter);
            }
            const qsizetype reach = cursor.position();
            const qsizetype from = std::min(caret, reach);
            const qsizetype to = std::max(caret, reach);
            // A Backspace takes the last character as it is written of what a "…" stands for, such as an accent.
            const auto keepsPart = [&](QChar c) {
                const QString* part = partOf(c);
                return isBack && !isWord && part && QStringView(*part).toUcs4().size() > 1;
            };
            isShown = std::none_of(held.begin() + from, held.begin() + to,
                                   [&](QChar c) { return isElastic(c) || keepsPart(c); });
            // Delete takes a character as the user sees it in the whole text, which may go on into what a "…" right
            // after it stands for.
            if (isShown && (isBack || isWord || to == held.size() || !isElastic(held[to]))) return std::nullopt;
        }
        // A bare editor that holds the whole paragraph, in which the same key deletes.
        const WholeText text = wholeText(held);
        const qsizetype wholeCaret = text.placeOf(caret);
        // In several lines, with the line breaks on either side of it, which a key may take.
        qsizetype start = 0;
        qsizetype end = text.text.size();
        if (_isMultiline) {
            start = wholeCaret > 0 ? std::max<qsizetype>(text.text.lastIndexOf('\n', wholeCaret - 1), 0) : 0;
            const qsizetype next = text.text.indexOf('\n', wholeCaret);
            end = next < 0 ? text.text.size() : next + 1;
        }
        const QString paragraph = text.text.sliced(start, end - start);
        _scratch.setProperty("text", paragraph);
        _scratch.setProperty("cursorPosition", static_cast<int>(wholeCaret - start));
        sendKey(_scratch, event.key, event.modifiers, event.keyText());
        const QString after = heldBy(_scratch);
        const qsizetype deleted = paragraph.size() - after.size();
        if (deleted == 0) return isShown ? std::nullopt : std::optional(Edit{caret, caret});
        const qsizetype from = start + property(_scratch, "cursorPosition");
        if (deleted < 0 || paragraph.first(from - start) + paragraph.sliced(from - start + deleted) != after) {
            throw std::runtime_error("the bare editor did more than delete");
        }
        const auto [cutFrom, cutTo] = withWholePairs(text.text, from, from + deleted);
        if (isShown && std::none_of(text.sources.begin() + cutFrom, text.sources.begin() + cutTo,
                                    [&](const Source& source) { return isElastic(held[source.shown]); })) {
            return std::nullopt;
        }
        return editOf(held, text, cutFrom, cutTo, {});
    }

    /// A deletion in the whole text, without a selection. One that leaves a "…" where it is, standing for less, goes
    /// on in the same step to undo from one of the same kind that left the "…" so, with nothing done in between that
    /// adds or takes back a step: the editor takes a run of Backspaces so.
    void deleteWhole(const Edit& edit, Deleting by, bool isWord = false) {
        if (edit.isNone()) return;
        const QTextDocument& document = documentOf(_reference);
        const QChar taken = heldBy(_reference)[edit.start];
        // A deletion of a word is a step of its own, in no run.
        const bool shortens = !isComposing() && !isWord && edit.inserted.isEmpty() && edit.end == edit.start + 1 &&
                              edit.kept() == 1 && partOf(taken);
        editWhole(edit, 0, 0, shortens && goesOnRun(by, taken, edit.left.has_value()));
        keepCaretColumn();
        if (shortens) {
            _shortened[document.availableUndoSteps()] =
                Shortened{by, heldBy(_reference)[edit.start], edit.left.has_value()};
        } else {
            _shortened.erase(document.availableUndoSteps());
        }
    }

    /// Whether a deletion by `by` next to the stand-in `standIn` goes on in the last step to undo, from one of the
    /// same kind that left it standing for less on the same side, also after an edit since that is undone: as the
    /// bare editor takes a run of Backspaces into one step, and deletions apart in two.
    bool goesOnRun(Deleting by, QChar standIn, bool keepsStart) const {
        const auto last = _shortened.find(documentOf(_reference).availableUndoSteps());
        return last != _shortened.end() && last->second.by == by && last->second.standIn == standIn &&
               last->second.keepsStart == keepsStart;
    }

    /// Whether a key is a Backspace that takes the last character that a run of them left a "…" standing for, which
    /// goes in the same step.
    bool endsRun(const Event& event) const {
        if (event.key != Qt::Key_Backspace || event.modifiers != Qt::NoModifier || hasSelection() || isComposing() ||
            caret() == 0) {
            return false;
        }
        const QChar standIn = heldBy(_reference)[caret() - 1];
        return partOf(standIn) && goesOnRun(Deleting::Back, standIn, true);
    }
    void takeLastOfRun() {
        QTextCursor cursor(&documentOf(_reference));
        cursor.setPosition(static_cast<int>(caret()));
        cursor.setPosition(static_cast<int>(caret() - 1), QTextCursor::KeepAnchor);
        cursor.joinPreviousEditBlock();
        cursor.removeSelectedText();
        cursor.endEditBlock();
        _shortened.erase(documentOf(_reference).availableUndoSteps());
    }

    /// Edits as the input does in the whole text, as one edit that an undo takes back whole, together with taking
    /// out the selection from `selectionStart` to `selectionEnd` first: at the end of the part that it replaces the
    /// stand-ins for what is left, then the part out, then what it inserts after the stand-in on the left. It goes
    /// on in the last step to undo where it `goesOn`.
    void editWhole(const Edit& edit, qsizetype selectionStart = 0, qsizetype selectionEnd = 0, bool goesOn = false) {
        if (edit.isNone() && selectionStart == selectionEnd) return;
        QTextCursor cursor(&documentOf(_reference));
        if (selectionStart == selectionEnd) {
            cursor.setPosition(static_cast<int>(edit.end));
        } else {
            cursor.setPosition(static_cast<int>(selectionStart));
            cursor.setPosition(static_cast<int>(selectionEnd), QTextCursor::KeepAnchor);
        }
        if (goesOn) {
            cursor.joinPreviousEditBlock();
        } else {
            cursor.beginEditBlock();
        }
        cursor.removeSelectedText();
        cursor.setPosition(static_cast<int>(edit.end));
        if (edit.left) insertShown(cursor, QString(standFor(*edit.left)));
        if (edit.right) insertShown(cursor, QString(standFor(*edit.right)));
        cursor.setPosition(static_cast<int>(edit.start));
        cursor.setPosition(static_cast<int>(edit.end), QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        cursor.setPosition(static_cast<int>(edit.start + (edit.left ? 1 : 0)));
        insertShown(cursor, edit.inserted);
        cursor.endEditBlock();
    }

    /// Until the first edit, the input gives back exactly the text that was set. The bare editor takes back a paste
    /// at the very start with its caret at the start of the next line, or at the end, which is put right.
    void followHistory(const Event& event, int countBefore, bool isPasteAtStart, std::optional<Carets> edit = {}) {
        const QString held = heldBy(_reference);
        const int count = documentOf(_reference).availableUndoSteps();
        const bool isUndo = event.kind == Event::Kind::Key && event.key == Qt::Key_Z && event.modifiers == CTRL;
        const bool isRedo =
            event.kind == Event::Kind::Key && ((event.key == Qt::Key_Z && event.modifiers == (CTRL | SHIFT)) ||
                                               (event.key == Qt::Key_Y && event.modifiers == CTRL));
        if (event.kind == Event::Kind::Set) {
            _pastesAtStart.clear();
            _edits.clear();
        } else if (isUndo) {
            if (count < countBefore && _pastesAtStart.contains(count)) placeCaret(0);
            if (const auto undone = _edits.find(countBefore); count < countBefore && undone != _edits.end()) {
                placeCaret(static_cast<int>(undone->second.undone));
            }
        } else if (isRedo) {
            if (const auto redone = _edits.find(count); count > countBefore && redone != _edits.end()) {
                placeCaret(static_cast<int>(redone->second.redone));
            }
        } else if (held != _held || count != countBefore) {
            // An edit ends what there was to redo.
            std::erase_if(_pastesAtStart, [countBefore](int at) { return at >= countBefore; });
            if (count != countBefore)
                std::erase_if(_edits, [countBefore](const auto& at) { return at.first > countBefore; });
            if (isPasteAtStart && count > countBefore) _pastesAtStart.insert(countBefore);
            // An edit that goes on in the last step to undo leaves the caret to undo to as it was.
            if (const auto last = _edits.find(count); count == countBefore && last != _edits.end()) {
                // A key that the editor takes into that step is redone with it, and the caret goes after it.
                last->second.redone = edit ? edit->redone : caret();
            } else if (edit) {
                _edits[count] = *edit;
            }
        }
        if (event.kind != Event::Kind::Set && (held != _held || count != _count)) _pristine.reset();
        _held = held;
        _count = count;
    }

    static bool isLineMove(const Event& event) {
        return event.key == Qt::Key_Up || event.key == Qt::Key_Down || event.key == Qt::Key_PageUp ||
               event.key == Qt::Key_PageDown;
    }
    /// Whether `at` lies inside a character as the user sees it in the reference.
    bool isInsideCharacter(qsizetype at) const {
        const QTextBlock block = documentOf(_reference).findBlock(static_cast<int>(at));
        const QString line = block.text();
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, line);
        finder.setPosition(at - block.position());
        return !finder.isAtBoundary();
    }
    /// Whether two places lie on one line of the reference's, a character apart at most.
    bool isBeside(qsizetype one, qsizetype other) const {
        const QTextBlock block = documentOf(_reference).findBlock(static_cast<int>(one));
        if (!block.contains(static_cast<int>(other))) return false;
        QTextLayout& layout = *block.layout();
        const int from = static_cast<int>(std::min(one, other) - block.position());
        const int to = static_cast<int>(std::max(one, other) - block.position());
        return layout.lineForTextPosition(from).lineNumber() == layout.lineForTextPosition(to).lineNumber() &&
               layout.nextCursorPosition(from) >= to;
    }

    /// How far along its line an editor lays out the place `at`.
    static qreal xAt(const QQuickItem& editor, qsizetype at) {
        const QTextBlock block = documentOf(editor).findBlock(static_cast<int>(at));
        const int into = static_cast<int>(at - block.position());
        return block.layout()->lineForTextPosition(into).cursorToX(into);
    }
    static qreal caretX(const QQuickItem& editor) { return editor.property("cursorRectangle").toRectF().x(); }

    std::optional<std::string> difference() const {
        const QString held = heldBy(_reference);
        if (const QString ours = heldBy(_leaf), shown = shownByInput(held); ours != shown) {
            return "it shows " + parting(ours, shown);
        }
        const QString expected = _pristine ? *_pristine : whole(held);
        if (_input.text() != expected) return "its text is " + parting(_input.text(), expected);
        for (const char* name : {"cursorPosition", "selectionStart", "selectionEnd"}) {
            if (_leaf.property(name) != _reference.property(name)) {
                return QString("its %1 is %2, not %3")
                    .arg(name, _leaf.property(name).toString(), _reference.property(name).toString())
                    .toStdString();
            }
        }
        if (const QString ours = compositionOf(_leaf); ours != composed()) {
            return "it composes " + quoted(ours) + ", not " + quoted(composed());
        }
        if (const qsizetype ours = compositionPlace(_leaf), theirs = compositionPlace(_reference); ours != theirs) {
            return "it composes at " + std::to_string(ours) + ", not at " + std::to_string(theirs);
        }
        return std::nullopt;
    }

    StageDriver& _driver;
    TextInput& _input;
    bool _isMultiline;
    qsizetype _room;
    QQuickItem& _leaf;
    QQuickItem& _reference;
    /// Where a key that deletes in the whole text is tried.
    QQuickItem& _scratch;
    /// What is composed, while it is taken off for a key.
    QString _lifted;
    /// What each stand-in stands for, by its place from FIRST_STAND_IN on.
    std::vector<QString> _parts;
    /// A word taken back into composing: as the input shows it, and as the reference holds it.
    struct Region {
        QString shown;
        QString held;
    };
    std::optional<Region> _region;
    /// The text that was set, until the first edit.
    std::optional<QString> _pristine;
    QString _held;
    int _count = 0;
    /// The counts of edits to undo from which a paste at the start was made.
    std::set<int> _pastesAtStart;
    /// The reference's own edits in the whole text, by the count of edits to undo after each: an undo leaves the caret
    /// where it was before the event, and a redo where the edit left it, on the same side of a mark.
    std::map<int, Carets> _edits;
    QString _copied;
    /// Whether the reference is put where the input's caret goes up or down, having lost the place to go from.
    bool _followsLeafUpAndDown = false;
    /// The formats that stand-ins have been given.
    int _standInFormats = 0;
    /// The last deletion that left a "…" standing for less, which the next one may go on from.
    /// The deletions that left a "…" standing for less, by the count of steps to undo after each.
    std::map<int, Shortened> _shortened;
};

/// Random texts and events, of which the same seed makes the same.
class RandomEvents {
public:
    explicit RandomEvents(std::uint32_t seed) : _random(seed) {}

    /// ASCII words and spaces, Japanese, line breaks, pairs of halves, flags, an accent that combines, and "…".
    QString text(qsizetype length) {
        static const std::vector<QString> JAPANESE{"賃貸",     "住宅", "検索", "駅まで", "歩いて",
                                                   "七分です", "の",   "、",   "。"};
        static const std::vector<QString> RARE{"\r\n", "\r\n", "\n", "𠮷", "🇯🇵", "e\u0301", "…", ".", "-", "2021"};
        QString text;
        text.reserve(length + 16);
        while (text.size() < length) {
            const int kind = below(10);
            if (kind < 3) {
                for (int letters = 1 + below(8); letters > 0; --letters) {
                    text += QChar(u'a' + below(26));
                }
            } else if (kind < 6) {
                text += ' ';
            } else if (kind < 8) {
                text += pick(JAPANESE);
            } else {
                text += pick(RARE);
            }
        }
        text.truncate(length);
        if (!text.isEmpty() && text.back().isHighSurrogate()) text.back() = u'x';
        // What a mark stands for ends with one of these as often as not.
        if (const QString last = pick(RARE); below(2) == 0 && last.size() < length) {
            const qsizetype at = length - last.size();
            text.replace(at, last.size(), last);
            if (text[at - 1].isHighSurrogate()) text[at - 1] = u'x';
        }
        return text;
    }

    /// Many short lines, `length` characters in all, across which the caret goes from line to line often.
    QString shortLines(qsizetype length) {
        static const std::vector<QString> BREAKS{"\n", "\n", "\n", "\r\n", "\u2029"};
        QString text;
        text.reserve(length + 16);
        while (text.size() < length) {
            text += this->text(below(7));
            text += pick(BREAKS);
        }
        text.truncate(length);
        if (!text.isEmpty() && text.back().isHighSurrogate()) text.back() = u'x';
        return text;
    }

    /// `text` with something that may not be split at or around `at`, where a text that long is cut.
    QString cutAround(QString text, qsizetype at) {
        // Qt's finder of characters puts a boundary between the halves of an emoji after "ष".
        static const std::vector<QString> AT_CUT{"…",       "……", "a…b", "🇯🇵", "𠮷",  "\r\n",
                                                 "e\u0301", " …", "ष👩",  "ष😀", "ष😀😀", "aष👩b"};
        const QString feature = pick(AT_CUT);
        at += below(5) - 3;
        if (at > 0 && at + feature.size() < text.size()) {
            text.replace(at, feature.size(), feature);
            if (text[at - 1].isHighSurrogate()) text[at - 1] = u'x';
            if (text[at + feature.size()].isLowSurrogate()) text[at + feature.size()] = u'x';
        }
        return text;
    }

    /// A text to set of `length` characters, with something that may not be split at or around `room`. Of several
    /// lines, it is often made of many short ones.
    QString textToSet(qsizetype length, qsizetype room) {
        const bool isOfLines = room == TextEditor::MULTILINE_ROOM && below(2) == 0;
        return cutAround(isOfLines ? shortLines(length) : text(length), room);
    }

    Event next(const Differential& input) {
        if (input.standInsLeft() < 10) {
            _queued.clear();
            return E::set(text(900));
        }
        // The rest of a keyboard's calls that go together.
        if (!_queued.empty()) {
            Event event = std::move(_queued.front());
            _queued.pop_front();
            return event;
        }
        if (input.isComposing()) return whileComposing(input);
        // A key that deletes matters most next to a mark: at the end of a runaway text, and after a paste. Its
        // other side is a step to the left.
        if (_isNextToMark && below(2) == 0) {
            _isNextToMark = below(3) == 0;
            return _isNextToMark ? E::press(Qt::Key_Left) : deletion();
        }
        // And a copy or a cut, of a selection that holds one.
        if (_hasSelectedMark && below(2) == 0) {
            _hasSelectedMark = false;
            return E::press(below(2) ? Qt::Key_C : Qt::Key_X, CTRL);
        }
        Event event = anyEvent(input);
        _isNextToMark = event.kind == Event::Kind::Paste || (event.key == Qt::Key_End && event.modifiers == CTRL);
        _hasSelectedMark = (event.key == Qt::Key_A && event.modifiers == CTRL) ||
                           (event.key == Qt::Key_End && event.modifiers == (CTRL | SHIFT));
        return event;
    }

private:
    Event anyEvent(const Differential& input) {
        static const std::vector<std::pair<int, std::function<Event(RandomEvents&, const Differential&)>>> EVENTS{
            {12,
             [](RandomEvents& r, const Differential&) { return E::typed(r.pick(std::string("aaeinostu   .-1A"))); }},
            {6, [](RandomEvents& r, const Differential&) { return E::commit(r.committed()); }},
            {16, [](RandomEvents& r, const Differential&) { return r.deletion(); }},
            {10,
             [](RandomEvents& r, const Differential&) {
                 return r.move({Qt::Key_Left, Qt::Key_Right});
             }},
            {8,
             [](RandomEvents& r, const Differential&) {
                 return r.move({Qt::Key_Home, Qt::Key_End});
             }},
            {3,
             [](RandomEvents& r, const Differential&) {
                 return r.move({Qt::Key_Up, Qt::Key_Down});
             }},
            {1,
             [](RandomEvents& r, const Differential&) {
                 return r.move({Qt::Key_PageUp, Qt::Key_PageDown});
             }},
            {2, [](RandomEvents&, const Differential&) { return E::press(Qt::Key_Backspace, SHIFT); }},
            {2, [](RandomEvents&, const Differential&) { return E::blur(); }},
            // What a keyboard often sends that changes nothing.
            {2, [](RandomEvents& r,
                   const Differential&) { return r.below(2) ? E::commit("") : E::deleteSurrounding(0, 0); }},
            {2,
             [](RandomEvents& r, const Differential&) {
                 const QString kana = r.pick(KANA) + r.pick(KANA);
                 return E::compose(kana, r.below(kana.size() + 3) - 1);
             }},
            {1,
             [](RandomEvents& r, const Differential& input) {
                 const auto [start, length] = r.anywhere(input);
                 return E::composeSelecting(r.pick(KANA), start, length);
             }},
            {2,
             [](RandomEvents& r, const Differential& input) {
                 const auto [start, length] = r.anywhere(input);
                 return E::select(start, length);
             }},
            {2, [](RandomEvents&, const Differential&) { return E::press(Qt::Key_A, CTRL); }},
            // Where a runaway text has its mark.
            {5, [](RandomEvents& r,
                   const Differential&) { return E::press(Qt::Key_End, r.below(3) == 0 ? CTRL | SHIFT : CTRL); }},
            {6, [](RandomEvents&, const Differential&) { return E::press(Qt::Key_Z, CTRL); }},
            {3,
             [](RandomEvents& r, const Differential&) {
                 return r.below(2) ? E::press(Qt::Key_Z, CTRL | SHIFT) : E::press(Qt::Key_Y, CTRL);
             }},
            {3, [](RandomEvents& r, const Differential&) { return E::paste(r.text(1 + r.below(30))); }},
            {3,
             [](RandomEvents& r, const Differential& input) {
                 return E::paste(r.cutAround(r.text(r.overRoom(input)), roomLeft(input)));
             }},
            {1,
             [](RandomEvents& r, const Differential& input) {
                 if (!input.isMultiline()) return E::paste(r.cutAround(r.text(r.overRoom(input)), roomLeft(input)));
                 return E::paste(r.cutAround(r.shortLines(20'000 + r.below(10'000)), roomLeft(input)));
             }},
            {1,
             [](RandomEvents& r, const Differential& input) {
                 return input.copied().isEmpty() ? E::paste(r.text(5)) : E::paste(input.copied());
             }},
            {3, [](RandomEvents&, const Differential&) { return E::press(Qt::Key_X, CTRL); }},
            {3, [](RandomEvents&, const Differential&) { return E::press(Qt::Key_C, CTRL); }},
            {3, [](RandomEvents& r, const Differential&) { return E::compose(r.pick(KANA)); }},
            {2,
             [](RandomEvents& r, const Differential& input) {
                 return input.isMultiline() ? E::press(Qt::Key_Return) : E::typed(r.pick(std::string("ab ")));
             }},
            {1,
             [](RandomEvents& r, const Differential& input) {
                 const std::array lengths{qsizetype{900}, input.room(), input.room() + 1, qsizetype{5'000}};
                 return E::set(r.textToSet(lengths[r.below(lengths.size())], input.room()));
             }},
            // A phone keyboard's calls, most of them at or around a mark.
            {8, [](RandomEvents& r, const Differential& input) { return r.keyboardDeletion(input); }},
            {5, [](RandomEvents& r, const Differential& input) { return r.keyboardReplacement(input); }},
            {2, [](RandomEvents& r, const Differential& input) { return r.suggestion(input); }},
            {2, [](RandomEvents& r, const Differential& input) { return r.beyondText(input); }},
            {3, [](RandomEvents& r, const Differential& input) { return r.composingRegion(input); }},
            {2, [](RandomEvents& r, const Differential& input) { return r.selectionAcrossMark(input); }},
            {2, [](RandomEvents& r, const Differential& input) { return r.commitMovingCaret(input); }},
            {1,
             [](RandomEvents& r, const Differential& input) {
                 return E::commit(r.cutAround(r.text(r.pick(LONG_COMMITS)), roomLeft(input)));
             }},
            {2, [](RandomEvents& r, const Differential& input) { return r.undoneInsideKey(input); }},
        };
        static const int TOTAL = std::accumulate(EVENTS.begin(), EVENTS.end(), 0,
                                                 [](int sum, const auto& event) { return sum + event.first; });
        int chosen = below(TOTAL);
        for (const auto& [weight, make] : EVENTS) {
            if (chosen < weight) return make(*this, input);
            chosen -= weight;
        }
        return E::press(Qt::Key_Left);
    }

    static inline const std::vector<QString> KANA{"か", "な", "あ", "き", "ん"};
    /// What a keyboard enters in place of a range.
    static inline const std::vector<QString> REPLACING{"", "X", "あい", "…", "𠮷", "🇯🇵", "e\u0301", "\u2028"};
    static constexpr std::array<qsizetype, 3> LONG_COMMITS{100, 1'000, 100'000};

    int below(std::size_t count) { return std::uniform_int_distribution<int>(0, static_cast<int>(count) - 1)(_random); }
    template <class T>
    typename T::value_type pick(const T& among) {
        return among[below(among.size())];
    }

    Event whileComposing(const Differential& input) {
        const QString composed = input.composed();
        switch (below(22)) {
            case 0:
            case 1:
            case 2:
                return E::compose(composed + pick(KANA));
            case 3:
            case 4:
            case 5:
                return deletion();
            case 6:
            case 7:
                return E::commit(composed);
            case 8:
                return E::commit(changed(composed));
            case 9:
                return E::deleteSurrounding(below(3), below(3));
            case 10:
                return E::commit({});
            case 11:
                return below(2) ? E::press(Qt::Key_Z, CTRL) : redo();
            case 12:
            case 13:
                return move({Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down});
            case 14:
                return E::press(Qt::Key_Backspace, SHIFT);
            case 15:
                return E::blur();
            case 16:
                return E::compose(composed + pick(KANA), below(composed.size() + 4) - 1);
            case 17: {
                const auto [start, length] = anywhere(input);
                return E::composeSelecting(composed, start, length);
            }
            case 18: {
                const auto [start, length] = anywhere(input);
                return E::select(start, length);
            }
            case 19:
                return E::typed(pick(std::string("ae .")));
            case 20:
                return input.isMultiline() ? E::press(Qt::Key_Return) : E::blur();
            default:
                return E::press(Qt::Key_End, CTRL);
        }
    }

    Event redo() { return below(2) ? E::press(Qt::Key_Z, CTRL | SHIFT) : E::press(Qt::Key_Y, CTRL); }

    /// A place in the text and a length from it for a keyboard's selection, which may lie outside the text.
    std::pair<int, int> anywhere(const Differential& input) {
        const int length = static_cast<int>(input.shownLength());
        const int start =
            below(2) ? static_cast<int>(between(input.shownText(), below(length + 1))) : below(length + 8) - 4;
        return {start, below(3) == 0 ? 0 : below(12) - 6};
    }

    /// What is left for a paste or a keyboard's long commit.
    static qsizetype roomLeft(const Differential& input) {
        return std::max(input.room() - (input.shownLength() - (input.selectionEnd() - input.selectionStart())),
                        TextEditor::LEAST_PASTED);
    }
    /// A word being composed as the keyboard changes it before it commits it: at its end, at its start, or inside.
    QString changed(const QString& composed) {
        const QString kana = pick(KANA);
        qsizetype middle = composed.size() / 2;
        if (middle > 0 && composed[middle].isLowSurrogate()) --middle;
        switch (below(3)) {
            case 0:
                return composed + kana;
            case 1:
                return kana + composed;
            default:
                return composed.first(middle) + kana + composed.sliced(middle);
        }
    }
    QString committed() {
        // A Prepend character and a regional indicator join with what follows them.
        static const std::vector<QString> COMMITTED{"あい",    "賃貸", "…",    "𠮷",     "🇯🇵",
                                                    "e\u0301", "、",   "かな", "\u0600", "🇯"};
        static const std::vector<QString> BREAKS{"\n", "\u2028", "\u2029", "x\r\ny"};
        if (below(8) == 0) return pick(BREAKS);
        return pick(COMMITTED);
    }

    // A phone keyboard's calls. Most are made where the keyboard has put the caret first, at or around a mark.

    /// Where the caret stays whole pairs of halves.
    static qsizetype between(const QString& shown, qsizetype at) {
        return at > 0 && at < shown.size() && shown[at].isLowSurrogate() ? at - 1 : at;
    }
    /// At a mark, just after it, or a few characters before or after it; anywhere in a text without marks.
    qsizetype nearMark(const Differential& input) {
        const std::vector<qsizetype> marks = input.marks();
        const qsizetype length = input.shownLength();
        if (marks.empty()) return between(input.shownText(), below(length + 1));
        return between(input.shownText(), std::clamp<qsizetype>(pick(marks) + below(6) - 2, 0, length));
    }
    /// A range from a mark or a little before it to just after it or a little further.
    std::pair<qsizetype, qsizetype> acrossMark(const Differential& input) {
        const std::vector<qsizetype> marks = input.marks();
        const QString shown = input.shownText();
        const qsizetype mark = marks.empty() ? below(shown.size() + 1) : pick(marks);
        const qsizetype from = between(shown, std::max<qsizetype>(mark - below(3), 0));
        const qsizetype to = std::min<qsizetype>(mark + 1 + below(3), shown.size());
        return {from, to < shown.size() && shown[to].isLowSurrogate() ? to + 1 : to};
    }
    /// The call once the keyboard has put the caret at `caret`.
    Event at(qsizetype caret, Event call) {
        _queued.push_back(std::move(call));
        return E::select(static_cast<int>(caret));
    }

    /// deleteSurroundingText, now and then where the caret or a selection is already.
    Event keyboardDeletion(const Differential& input) {
        Event call = E::deleteSurrounding(below(4), below(4));
        return below(4) == 0 ? call : at(nearMark(input), std::move(call));
    }
    Event keyboardReplacement(const Differential& input) {
        return at(nearMark(input), E::replace(pick(REPLACING), below(5) - 3, below(5)));
    }
    /// A suggestion in place of the word before the caret, which the keyboard reads up to a space.
    Event suggestion(const Differential& input) {
        const QString shown = input.shownText();
        const qsizetype caret = below(2) ? nearMark(input) : input.caret();
        qsizetype from = caret;
        while (from > 0 && caret - from < 20 && !shown[from - 1].isSpace()) {
            --from;
        }
        from = between(shown, from);
        const QString word = shown.sliced(from, caret - from);
        const std::array suggestions{word + "s", word.toUpper(), QString("住宅")};
        return at(caret, E::replace(pick(suggestions), static_cast<int>(from - caret), static_cast<int>(caret - from)));
    }
    /// A replacement that starts before the text, or ends after it, which the editor takes in its own way.
    Event beyondText(const Differential& input) {
        const qsizetype caret = input.selectionStart();
        const qsizetype rest = input.shownLength() - input.selectionEnd();
        if (below(2)) return E::replace(pick(REPLACING), static_cast<int>(-caret - 1 - below(3)), below(3));
        const int start = -below(std::min<qsizetype>(caret, 3) + 1);
        return E::replace(pick(REPLACING), start, static_cast<int>(rest - start + 1 + below(3)));
    }
    /// A word taken back into composing across a mark, with the caret in it, which the keyboard then commits as it
    /// was or changed.
    Event composingRegion(const Differential& input) {
        const auto [from, to] = acrossMark(input);
        const qsizetype caret = between(input.shownText(), from + below(to - from + 1));
        return at(caret, E::composeRegion(static_cast<int>(from - caret), static_cast<int>(to - from)));
    }
    /// The keyboard selects across a mark, and commits in place of the selection.
    Event selectionAcrossMark(const Differential& input) {
        const auto [from, to] = acrossMark(input);
        _queued.push_back(E::commit(committed()));
        return below(2) ? E::select(static_cast<int>(from), static_cast<int>(to - from))
                        : E::select(static_cast<int>(to), static_cast<int>(from - to));
    }
    /// A commit that leaves the caret anywhere in the text.
    Event commitMovingCaret(const Differential& input) {
        static const std::vector<QString> COMMITTED{"あい", "x", "…", "𠮷"};
        const QString text = pick(COMMITTED);
        const QString shown = input.shownText();
        const QString after = shown.first(input.selectionStart()) + text + shown.sliced(input.selectionEnd());
        return E::commit(text, static_cast<int>(between(after, below(after.size() + 1))));
    }
    /// A key typed over a selection that holds a mark while composing, which the editor records as two steps, undone
    /// and redone one step at a time.
    Event undoneInsideKey(const Differential& input) {
        const auto [from, to] = acrossMark(input);
        const QString kana = pick(KANA);
        const Event undo = E::press(Qt::Key_Z, CTRL);
        const Event redo = E::press(Qt::Key_Z, CTRL | SHIFT);
        _queued.insert(_queued.end(), {E::compose(kana), E::commit(kana), undo});
        const std::array<std::vector<Event>, 3> afterwards{{{redo}, {undo, redo}, {undo, redo, redo}}};
        const std::vector<Event>& steps = afterwards[below(afterwards.size())];
        _queued.insert(_queued.end(), steps.begin(), steps.end());
        return E::select(static_cast<int>(from), static_cast<int>(to - from));
    }
    Event deletion() {
        return E::press(below(2) ? Qt::Key_Backspace : Qt::Key_Delete, below(2) ? CTRL : Qt::NoModifier);
    }
    Event move(std::initializer_list<Qt::Key> keys, bool withControl = true) {
        const Qt::Key key = std::data(keys)[below(keys.size())];
        Qt::KeyboardModifiers modifiers;
        if (below(3) == 0) modifiers |= SHIFT;
        if (withControl && below(3) == 0) modifiers |= CTRL;
        return E::press(key, modifiers);
    }
    /// A length of paste that is more than there is room for.
    qsizetype overRoom(const Differential& input) {
        const qsizetype left = std::max(input.room() - input.shownLength(), TextEditor::LEAST_PASTED);
        return left + 1 + below(2'000);
    }

    std::mt19937 _random;
    std::deque<Event> _queued;
    bool _isNextToMark = false;
    bool _hasSelectedMark = false;
};

class TextInputDifferentialTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        page = &stage.add<ScrollContainer>(VerticalLayout{.gap = 20});
        page->setAnchors(Anchors::fill());
        line = &page->add<TextInput>("common_input");
        line->setFixedWidth(Stage::WIDTH);
        lines = &page->add<TextInput>("common_mulitiline_input");
        lines->setFixedWidth(UNWRAPPED_WIDTH);
        settle();
    }

    /// The input of one line or of several, and its reference, with the focus.
    Differential& start(bool isMultiline) {
        std::unique_ptr<Differential>& input = isMultiline ? _lines : _line;
        if (!input) input = std::make_unique<Differential>(*this, isMultiline ? *lines : *line, isMultiline);
        scrollIntoView(isMultiline ? *lines : *line);
        input->focus();
        return *input;
    }

    /// Gives both the events from a text set anew, and tells where the input first differs from the reference.
    std::optional<std::pair<std::size_t, std::string>> replay(bool isMultiline, const std::vector<Event>& events) {
        Differential& input = start(isMultiline);
        // Code that sets the text that the input holds leaves it as it is.
        input.apply(E::set({}));
        for (std::size_t step = 0; step < events.size(); ++step) {
            if (std::optional<std::string> difference = input.apply(events[step])) return {{step, *difference}};
        }
        return std::nullopt;
    }

    /// A shorter sequence that still makes the input differ, for a person to read, and how it differs.
    std::pair<std::vector<Event>, std::string> shrink(bool isMultiline, std::vector<Event> events) {
        std::string difference = replay(isMultiline, events).value_or(std::pair{0, std::string()}).second;
        const auto fails = [&](std::vector<Event>& candidate) {
            try {
                const auto found = replay(isMultiline, candidate);
                // The same event, differing in the same way.
                if (!found || describe(candidate[found->first]) != describe(events.back()) ||
                    found->second.substr(0, 8) != difference.substr(0, 8)) {
                    return false;
                }
                candidate.resize(found->first + 1);
                difference = found->second;
                return true;
            } catch (const std::runtime_error&) {
                return false;
            }
        };
        for (std::size_t chunk = std::max<std::size_t>(events.size() / 2, 1); chunk > 0; chunk /= 2) {
            for (std::size_t from = 1; from < events.size();) {
                std::vector<Event> candidate = events;
                candidate.erase(candidate.begin() + from, candidate.begin() + std::min(from + chunk, candidate.size()));
                if (fails(candidate)) {
                    events = std::move(candidate);
                } else {
                    from += chunk;
                }
            }
        }
        fails(events);
        return {events, difference};
    }

    ScrollContainer* page = nullptr;
    TextInput* line = nullptr;
    TextInput* lines = nullptr;

private:
    std::unique_ptr<Differential> _line;
    std::unique_ptr<Differential> _lines;
};

TEST_F(TextInputDifferentialTest, ActsAsABareEditorOnWhatItShowsWhateverTheUserDoes) {
    // MIREA_DIFFERENTIAL_STEPS asks for a long run of that many steps for each seed, MIREA_DIFFERENTIAL_SEED for one
    // seed, and MIREA_DIFFERENTIAL_SHRINK for the shortest sequence that fails too.
    const qsizetype longRun = qEnvironmentVariableIntValue("MIREA_DIFFERENTIAL_STEPS");
    const std::vector<std::uint32_t> seeds =
        qEnvironmentVariableIsSet("MIREA_DIFFERENTIAL_SEED")
            ? std::vector{std::uint32_t(qEnvironmentVariableIntValue("MIREA_DIFFERENTIAL_SEED"))}
            : std::vector<std::uint32_t>{1, 2, 3};
    const bool shrinks = qEnvironmentVariableIsSet("MIREA_DIFFERENTIAL_SHRINK");
    const qsizetype stepsInRound = longRun > 0 ? 200 : 32;
    constexpr int TEXTS = 5;
    qsizetype steps = 0;
    int divergences = 0;
    for (const std::uint32_t seed : seeds) {
        qsizetype stepsOfSeed = 0;
        for (int round = 0; longRun > 0 ? stepsOfSeed < longRun : round < 2 * TEXTS; ++round) {
            const bool isMultiline = round % 2 == 1;
            RandomEvents random(seed * 7'919 + round);
            Differential& input = start(isMultiline);
            const qsizetype room = input.room();
            const std::array lengths{qsizetype{900}, room, room + 1, qsizetype{5'000}, qsizetype{60'000}};
            std::vector<Event> events{E::set(random.textToSet(lengths[round / 2 % TEXTS], room))};
            std::optional<std::string> difference;
            try {
                difference = input.apply(events.back());
                while (!difference && std::ssize(events) < stepsInRound) {
                    events.push_back(random.next(input));
                    difference = input.apply(events.back());
                }
            } catch (const std::runtime_error& error) {
                difference = std::string("the test itself failed: ") + error.what();
            }
            stepsOfSeed += std::ssize(events);
            if (!difference) continue;
            ++divergences;
            ADD_FAILURE() << "Seed " << seed << ", round " << round << (isMultiline ? ", several lines" : ", one line")
                          << ", step " << events.size() - 1 << ": " << *difference << "\nThe events:\n"
                          << describe(events);
            if (shrinks) {
                const auto [shrunk, shrunkDifference] = shrink(isMultiline, events);
                std::cout << "Shrunk to " << shrunkDifference << ":\n" << describe(shrunk);
            }
        }
        steps += stepsOfSeed;
    }
    std::cout << steps << " steps, " << divergences << " divergences\n";
}

/// A sequence of events that once made an input differ from its reference.
struct Found {
    const char* name;
    bool isMultiline;
    std::vector<Event> events;
};

std::vector<Found> everyFound() {
    const QString shownWhole(TextEditor::ONE_LINE_ROOM, 'a');
    const QString runaway = shownWhole + "xyzw";
    const QString note = QString(TextEditor::MULTILINE_ROOM, 'a') + "b\nc\nd";
    return {
        {"a Delete at the end while a word is composed",
         false,
         {E::set("ab"), E::press(Qt::Key_End), E::compose("か"), E::press(Qt::Key_Delete)}},
        {"a Delete at the end while a word is composed",
         true,
         {E::set("ab"), E::press(Qt::Key_End, CTRL), E::compose("か"), E::press(Qt::Key_Delete)}},
        // In one line, a line break is a space to a key that deletes a word, as it is where it shows.
        {"a word deleted forward up to a line break, while a word is composed",
         false,
         {E::set("ab \r\ncd"), E::compose("か"), E::press(Qt::Key_Delete, CTRL)}},
        {"a word deleted forward before a mark that stands for one, a line break and more",
         false,
         {E::set(shownWhole + "xy\r\nzw"), E::press(Qt::Key_End), E::press(Qt::Key_Left),
          E::press(Qt::Key_Delete, CTRL)}},
        {"two words deleted back after a mark that stands for them with a line break",
         false,
         {E::set(shownWhole + " zw \r\nxy"), E::press(Qt::Key_End), E::press(Qt::Key_Backspace, CTRL),
          E::press(Qt::Key_Backspace, CTRL)}},
        {"a word deleted forward at the end of a line, while a word is composed",
         true,
         {E::set("ab\ncd"), E::press(Qt::Key_End), E::compose("か"), E::press(Qt::Key_Delete, CTRL)}},
        {"a word deleted back at the start of a line, while a word is composed",
         true,
         {E::set("ab\ncd"), E::press(Qt::Key_End, CTRL), E::press(Qt::Key_Home), E::compose("か"),
          E::press(Qt::Key_Backspace, CTRL)}},
        {"a paste of two lines and a key after it, undone",
         true,
         {E::set("ab"), E::press(Qt::Key_End, CTRL), E::paste("x\ny"), E::typed('s'), E::press(Qt::Key_Z, CTRL)}},
        // A keyboard's range that reaches a "…" acts on the whole text.
        {"a keyboard's deletion of two characters before the caret after a \"…\"",
         false,
         {E::set(runaway), E::press(Qt::Key_End), E::deleteSurrounding(2, 0)}},
        {"a keyboard's replacement of a character of what a \"…\" stands for, undone and redone",
         false,
         {E::set(runaway), E::press(Qt::Key_End), E::replace("X", -3, 1), E::press(Qt::Key_Z, CTRL),
          E::press(Qt::Key_Z, CTRL | SHIFT)}},
        {"a keyboard's replacement of a character of what a \"…\" stands for, undone and redone",
         true,
         {E::set(note), E::press(Qt::Key_End, CTRL), E::replace("X", -3, 1), E::press(Qt::Key_Z, CTRL),
          E::press(Qt::Key_Z, CTRL | SHIFT)}},
        {"a keyboard's replacement that reaches past the end after a \"…\"",
         false,
         {E::set(runaway), E::press(Qt::Key_End), E::replace("X", -3, 4)}},
        {"a keyboard's deletion on either side of the caret between a \"…\" and a key",
         false,
         {E::set(runaway), E::press(Qt::Key_End), E::commit("x"), E::press(Qt::Key_Left), E::deleteSurrounding(1, 1)}},
        // Without a "…", as a bare editor does.
        {"a keyboard's replacement of the first character of a text with a line break",
         false,
         {E::set("ab\ncd"), E::press(Qt::Key_End), E::replace("X", -5, 1)}},
        {"a keyboard's replacement from the start past the end of a text with a line break",
         false,
         {E::set("ab\ncd"), E::press(Qt::Key_End), E::replace("X", -5, 6)}},
        {"a commit that leaves the caret after a line break",
         false,
         {E::set("ab\ncd"), E::press(Qt::Key_Home), E::commit("X", 5)}},
        {"a keyboard's replacement from the caret on with a line break in one line, undone",
         false,
         {E::set("abcd"), E::replace("\u2028", 0, 2), E::press(Qt::Key_Z, CTRL)}},
        {"a keyboard's deletion that starts between the halves of a pair",
         false,
         {E::set("a𠮷b"), E::press(Qt::Key_End), E::deleteSurrounding(2, 0)}},
        {"a keyboard's deletion that starts between the halves of a pair",
         true,
         {E::set("a𠮷b"), E::press(Qt::Key_End), E::deleteSurrounding(2, 0)}},
        // A run of deletions next to a "…" is one step to undo, which none made while a word is composed is in.
        {"a keyboard's deletion after a \"…\" while a word is composed, another after it, undone",
         false,
         {E::set(runaway), E::press(Qt::Key_End), E::compose("か"), E::deleteSurrounding(1, 0),
          E::deleteSurrounding(1, 0), E::press(Qt::Key_Z, CTRL)}},
        // A word taken back into composing keeps its marks where the committed word keeps its characters.
        {"a word over a line break taken back into composing and committed as it was",
         false,
         {E::set("田\r\n太郎"), E::press(Qt::Key_End), E::composeRegion(-4, 4), E::commit("田 太郎")}},
        {"a word up to a \"…\" taken back into composing and committed as it was",
         false,
         {E::set(shownWhole.first(999) + "末尾です"), E::press(Qt::Key_End), E::composeRegion(-2, 2),
          E::commit("末…")}},
        {"a word up to a \"…\" taken back into composing and committed with a character before the \"…\"",
         false,
         {E::set(shownWhole.first(999) + "末尾です"), E::press(Qt::Key_End), E::composeRegion(-2, 2),
          E::commit("末尾…")}},
        // A long commit enters as a paste.
        {"a commit of 1,000 characters where 100 are left",
         false,
         {E::set(QString(900, 'a')), E::press(Qt::Key_End), E::commit(QString(1'000, 'z'))}},
        {"a commit of 100,000 characters",
         true,
         {E::set("ab"), E::press(Qt::Key_End, CTRL), E::commit(QString(100'000, 'z'))}},
        // In several lines every line break that is entered is written "\n".
        {"a line separator set in several lines, and a key after it",
         true,
         {E::set("a\u2028b"), E::press(Qt::Key_End, CTRL), E::typed('x')}},
        // Delete before a "…" takes a character as the user sees it in the whole text.
        {"a Delete before a Prepend character typed before a \"…\"",
         false,
         {E::set(runaway), E::press(Qt::Key_End), E::press(Qt::Key_Left), E::commit("\u0600"), E::press(Qt::Key_Left),
          E::press(Qt::Key_Delete)}},
        {"a Delete between a regional indicator typed before a \"…\" and the first one that it stands for",
         false,
         {E::set(shownWhole + "🇵🇯🇵x"), E::press(Qt::Key_End), E::press(Qt::Key_Left), E::commit("🇯"),
          E::press(Qt::Key_Delete)}},
        // A mark has a format of its own, which a key typed after it does not share.
        {"a key typed after a paste that ends with a \"…\", undone",
         false,
         {E::set("ab"), E::press(Qt::Key_End), E::paste(QString(1'100, 'p')), E::typed('s'),
          E::press(Qt::Key_Z, CTRL)}},
        // A word being composed shows at the caret, or after a selection, wherever a key, an undo or the keyboard
        // takes the caret, and in no other line.
        {"a word composed, and the caret taken down a line",
         true,
         {E::set("ab\ncd"), E::compose("か"), E::press(Qt::Key_Down)}},
        {"a word composed, and a key typed in another line undone",
         true,
         {E::set("ab\ncd"), E::press(Qt::Key_End), E::typed('x'), E::press(Qt::Key_End, CTRL), E::compose("か"),
          E::press(Qt::Key_Z, CTRL)}},
        {"a word composed, and a key typed elsewhere in the line undone",
         false,
         {E::set("ab cd"), E::press(Qt::Key_End), E::typed('x'), E::press(Qt::Key_Home), E::compose("か"),
          E::press(Qt::Key_Z, CTRL)}},
        {"a word composed after the only character, which a Backspace takes",
         false,
         {E::set("A"), E::press(Qt::Key_End), E::compose("か"), E::press(Qt::Key_Backspace)}},
        {"a word composed after the only character, which a Backspace with Shift takes",
         true,
         {E::set("A"), E::press(Qt::Key_End, CTRL), E::compose("か"), E::press(Qt::Key_Backspace, SHIFT)}},
        {"a word composed, and a Left",
         false,
         {E::set("abc"), E::press(Qt::Key_End), E::compose("か"), E::press(Qt::Key_Left)}},
        {"a word composed, and a selection of the keyboard's with the same word",
         false,
         {E::set("abcdef"), E::press(Qt::Key_End), E::compose("か"), E::composeSelecting("か", 1, 2)}},
        {"a word whose composing has ended, in a line that the caret comes back to before the focus goes",
         true,
         {E::set("ab\ncd"), E::press(Qt::Key_End, CTRL), E::compose("か"), E::press(Qt::Key_Up), E::commit(""),
          E::press(Qt::Key_Down), E::blur(), E::typed('x')}},
        // The caret goes up and down from where a key that deletes leaves it, and not from where it was before.
        {"a Backspace at the end, and an Up",
         true,
         {E::set("abcdefgh\nabcdefgh"), E::press(Qt::Key_End, CTRL), E::press(Qt::Key_Backspace),
          E::press(Qt::Key_Up)}},
        // Qt's finder of characters puts a boundary between the halves of an emoji after "ष".
        {"a text set that is cut in an emoji after ष", false, {E::set(QString(998, 'a') + "ष👩b")}},
        {"a paste that is cut in an emoji after ष",
         false,
         {E::set(QString(900, 'a')), E::press(Qt::Key_End), E::paste(QString(98, 'b') + "ष👩" + QString(10, 'c'))}},
        {"a keyboard's long commit that is cut in an emoji after ष",
         false,
         {E::set(QString(900, 'a')), E::press(Qt::Key_End), E::commit(QString(98, 'b') + "ष👩" + QString(10, 'c'))}},
        {"a Delete before an emoji after ष", false, {E::set("aष😀b"), E::select(2), E::press(Qt::Key_Delete)}},
        {"a Delete before a flag after a \"…\" after ष",
         false,
         {E::set(QString(TextEditor::ONE_LINE_ROOM - 1, 'a') + "षxyz"), E::press(Qt::Key_End), E::commit("🇯🇵"),
          E::select(TextEditor::ONE_LINE_ROOM + 1), E::press(Qt::Key_Delete)}},
        {"a Right before an emoji after ष", false, {E::set("aष😀b"), E::select(2), E::press(Qt::Key_Right)}},
        {"a Shift+Left after an emoji after ष", false, {E::set("aष😀b"), E::select(4), E::press(Qt::Key_Left, SHIFT)}},
        {"a Shift+Right before an emoji after ष while a word is composed",
         false,
         {E::set("aष😀b"), E::select(2), E::compose("か"), E::press(Qt::Key_Right, SHIFT)}},
        {"a Backspace after a \"…\" that stands for a letter and its accent",
         false,
         {E::set(QString(999, u'a') + "e\u0301"), E::select(1'000), E::press(Qt::Key_Backspace)}},
        {"a Backspace after a \"…\" that stands for a flag",
         true,
         {E::set(QString(9'999, u'a') + "\n🇯🇵"), E::select(10'001), E::press(Qt::Key_Backspace)}},
        {"a Delete before a \"…\" that stands for a flag, in the line after ष",
         true,
         {E::set(QString(9'995, u'a') + "ष👩\n 🇯🇵xyz"), E::select(10'000), E::press(Qt::Key_Delete)}},
        {"a Shift+Left over a flag after a \"…\" after ष",
         false,
         {E::set("aष" + QString(998, u' ') + "xyz"), E::select(1'001), E::commit("🇯🇵"), E::press(Qt::Key_Left, SHIFT)}},
        {"an undo of a Delete of a flag after ष",
         false,
         {E::set("aष\n🇯🇵b"), E::select(3), E::press(Qt::Key_Delete), E::press(Qt::Key_Z, CTRL)}},
        {"a Delete before a flag after ष and a line break, in one line, while a word is composed",
         false,
         {E::set("aष\n🇯🇵b"), E::select(3), E::compose("か"), E::press(Qt::Key_Delete)}},
        {"a word composed over a selection, with a selection that starts past the end of what is left",
         false,
         {E::set("abcde"), E::select(0, 2), E::composeSelecting("か", 5, -3)}},
        {"a line break pasted over a selection in one line", false, {E::set("abc"), E::select(0, 1), E::paste("\r\n")}},
        {"a redo of a paragraph separator entered in one line",
         false,
         {E::set("abc"), E::commit("\u2029"), E::press(Qt::Key_Z, CTRL), E::press(Qt::Key_Z, CTRL | SHIFT)}},
        {"an Up to a line where a letter before a \"…\" is kerned",
         true,
         {E::set("d" + QString(20, u'x') + "\n" + QString(200, u'b')), E::select(1),
          E::paste(QString(9'700, u'\n') + QString(200, u'c')), E::select(9'872), E::press(Qt::Key_Up)}},
        {"an Up, a copy and an Up from after a \"…\"",
         true,
         {E::set("d" + QString(20, u'x')), E::select(1),
          E::paste(QString(9'700, u'\n') + QString(100, u'e') + "\n" + QString(100, u'f') + "\n" + QString(200, u'c')),
          E::select(9'986), E::press(Qt::Key_Up), E::press(Qt::Key_C, CTRL), E::press(Qt::Key_Up)}},
        {"an Up after a commit in place of a word taken back into composing with a \"…\"",
         true,
         {E::set(QString(5'200, u'x') + "\n" + QString(4'798, u'y') + " zzz"), E::select(10'001),
          E::composeRegion(-1, 1), E::commit("あ\u2026"), E::press(Qt::Key_Up)}},
        {"a keyboard's selection that starts past the end of what is left of a word composed over a selection",
         false,
         {E::set("abcde"), E::composeSelecting("か", 0, 2), E::select(5, -3)}},
        {"a Backspace next to a \"…\" after a letter typed and undone after a Backspace there",
         false,
         {E::set(QString(999, u'a') + "bcdef"), E::select(1'001), E::press(Qt::Key_Backspace), E::typed('A'),
          E::press(Qt::Key_Z, CTRL), E::press(Qt::Key_Backspace), E::press(Qt::Key_Z, CTRL),
          E::press(Qt::Key_Z, CTRL | SHIFT)}},
        {"two Ups while a word is composed, through a short line",
         true,
         {E::set("abcdefghij\nab\nabcdefghij"), E::select(20), E::compose("なき", 0), E::press(Qt::Key_Up),
          E::press(Qt::Key_Up)}},
        {"a Ctrl+Backspace after a Backspace next to a \"…\", and an undo",
         false,
         {E::set(QString(990, u'a') + " " + QString(20, u'b') + " " + QString(20, u'c')), E::select(1'001),
          E::press(Qt::Key_Backspace), E::press(Qt::Key_Backspace, CTRL), E::press(Qt::Key_Z, CTRL)}},
        {"a Backspace after a Ctrl+Backspace next to a \"…\", and an undo",
         false,
         {E::set(QString(990, u'a') + " " + QString(20, u'b') + " " + QString(20, u'c')), E::select(1'001),
          E::press(Qt::Key_Backspace, CTRL), E::press(Qt::Key_Backspace), E::press(Qt::Key_Z, CTRL)}},
        {"a Backspace next to a \"…\" after a keyboard's deletion there is undone, and an undo",
         false,
         {E::set(QString(999, u'a') + "bcdef"), E::select(1'001), E::press(Qt::Key_Backspace),
          E::deleteSurrounding(1, 0), E::press(Qt::Key_Z, CTRL), E::press(Qt::Key_Backspace),
          E::press(Qt::Key_Z, CTRL)}},
        {"Backspaces next to a \"…\" until it stands for one character and past it, and an undo",
         false,
         {E::set(QString(999, u'a') + "bcdef"), E::select(1'001), E::press(Qt::Key_Backspace),
          E::press(Qt::Key_Backspace), E::press(Qt::Key_Backspace), E::press(Qt::Key_Backspace),
          E::press(Qt::Key_Z, CTRL)}},
        {"a Shift+Up after a keyboard's deletion takes out a selection to the end",
         true,
         {E::set(QString(20, u'a') + "\nbbb\n" + QString(40, u'c')), E::select(24), E::press(Qt::Key_End, CTRL | SHIFT),
          E::deleteSurrounding(0, 3), E::press(Qt::Key_Up, SHIFT)}},
        {"a Delete of a line break, which shows as a space, before a \"…\" that stands for an accent and more",
         false,
         {E::set(QString(999, u'c') + "\u2028\u0301xyz"), E::select(999), E::press(Qt::Key_Delete)}},
        {"a Shift+Up while composing from inside a flag, where a keyboard put the caret",
         true,
         {E::set("abcdefgh\nxy🇯🇵z"), E::compose("ん"), E::composeSelecting("ん", 14, 0), E::press(Qt::Key_Up, SHIFT)}},
        {"an Up after a keyboard takes a \"…\" after a letter kerned before it back into composing and commits nothing",
         true,
         {E::set("\u2026" + QString(9'990, u'\n')),
          E::paste(QString(79, u'\n') + "    uvdqcsth\n賃貸 hfqlr" + QString(200, u'y')), E::composeRegion(-1, 1),
          E::commit(""), E::press(Qt::Key_Up)}},
        {"a Down after a keyboard's call that changes nothing",
         true,
         {E::set("abcdef\nab\nabcdef"), E::press(Qt::Key_End), E::press(Qt::Key_Down), E::deleteSurrounding(0, 0),
          E::press(Qt::Key_Down)}},
        {"a Down to beside a \"…\" after a letter kerned before it, nearer the other side of its stand-in",
         true,
         {E::set(QString(9'990, u'\n')), E::paste(QString(89, u'\n') + "検uあいs\n歩いて t" + QString(200, u'y')),
          E::select(94), E::press(Qt::Key_Down)}},
        {"a keyboard's deletion after a \"…\" and one before it, and an undo",
         false,
         {E::set(QString(999, u'a') + "bcdef"), E::select(1'001), E::deleteSurrounding(1, 0), E::select(1'000),
          E::deleteSurrounding(0, 1), E::press(Qt::Key_Z, CTRL)}},
        // Last, as it has ended the program.
        {"a word deleted back at the start, while a word is composed",
         true,
         {E::set("a\nb"), E::compose("か"), E::press(Qt::Key_Backspace, CTRL)}},
    };
}

TEST_F(TextInputDifferentialTest, EverySequenceThatMadeItDifferActsAsOnTheBareEditor) {
    for (const auto& [name, isMultiline, events] : everyFound()) {
        const auto found = replay(isMultiline, events);
        EXPECT_FALSE(found) << name << (isMultiline ? ", in several lines" : "") << ", at step " << found->first << ": "
                            << found->second;
    }
}

TEST_F(TextInputDifferentialTest, APasteAtTheStartIsTakenBackWithTheCaretAtTheStart) {
    // Where the bare editor puts the caret at the start of the next line, or at the end.
    for (const bool isMultiline : {false, true}) {
        Differential& input = start(isMultiline);
        for (const Event& event : {E::set("abc\ndef"), E::paste("xy"), E::typed('s'), E::press(Qt::Key_Z, CTRL)}) {
            input.apply(event);
        }
        EXPECT_EQ(input.leafCaret(), 0);
        EXPECT_EQ((isMultiline ? lines : line)->text(), "abc\ndef");
    }
}

}  // namespace
}  // namespace mirea
