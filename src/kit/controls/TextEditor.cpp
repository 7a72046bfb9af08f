#include "kit/controls/TextEditor.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickTextDocument>
#include <QRegularExpression>
#include <QScopedValueRollback>

#include "kit/display/Leaf.h"
#include "kit/display/Stage.h"

namespace mirea {
namespace {

// TextInput's `positionAt` can be called only from QML, so both leaves offer it under another name.
constexpr std::string_view SINGLE_LINE = R"(TextInput {
    clip: true; maximumLength: 2147483647
    function positionNear(x: real, y: real): int { return positionAt(x, y) } })";
constexpr std::string_view MULTILINE = R"(TextEdit {
    textFormat: TextEdit.PlainText; wrapMode: TextEdit.Wrap
    function positionNear(x: real, y: real): int { return positionAt(x, y) } })";

constexpr QRgb SELECTION_COLOR = 0xB3D7FF;

bool typesCharacter(const QKeyEvent& key) {
    // Control together with Alt is AltGr, which makes no shortcut.
    const bool isShortcut = (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == Qt::ControlModifier;
    return !isShortcut && !key.text().isEmpty() && key.text().front().category() != QChar::Other_Control;
}

/// The part from `start` to `end` of what the leaf held that an edit replaced with `inserted` characters.
struct Change {
    qsizetype start;
    qsizetype end;
    qsizetype inserted;
};

/// The change that made `after` of `before`. The leaf leaves the caret at the end of what an edit entered, and the
/// edit began at the caret or where the selection began, `selectionStart` (-1 where that is not known): that tells
/// which of two neighbours that are alike, such as a mark and a "…", the user took out. A change that fits no edit is
/// told by what the texts share.
Change changeBetween(QStringView before, QStringView after, qsizetype caret, qsizetype selectionStart) {
    if (const qsizetype end = caret - (after.size() - before.size()); selectionStart >= 0 && end <= before.size()) {
        const qsizetype start = std::min({selectionStart, caret, end});
        if (start >= 0 && before.first(start) == after.first(start) && before.sliced(end) == after.sliced(caret)) {
            return {start, end, caret - start};
        }
    }
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype start = 0;
    while (start < shorter && before[start] == after[start]) {
        ++start;
    }
    qsizetype shared = 0;
    while (shared < shorter - start && before[before.size() - 1 - shared] == after[after.size() - 1 - shared]) {
        ++shared;
    }
    return {start, before.size() - shared, after.size() - shared - start};
}

}  // namespace

TextEditor::TextEditor(bool isMultiline)
    : _isMultiline(isMultiline), _leaf(createLeaf(*this, isMultiline ? MULTILINE : SINGLE_LINE)) {
    // The leaf would take the focus on a press, and so also at the start of a drag that scrolls the page.
    _leaf.setAcceptedMouseButtons(Qt::NoButton);
    setTouchable(true);
    _leaf.setProperty("selectionColor", QColor(SELECTION_COLOR));
    _leaf.setProperty("selectedTextColor", QColor(Qt::black));
    _leaf.installEventFilter(this);

    const auto caretChanged = [this] {
        if (_isMultiline) invalidate();
        if (isFocused()) dispatchEvent(CARET_CHANGE);
    };
    _relays.emplace_back(_leaf, SIGNAL(textChanged()), [this] { leafTextChanged(); });
    _relays.emplace_back(_leaf, SIGNAL(preeditTextChanged()), caretChanged);
    _relays.emplace_back(_leaf, SIGNAL(cursorPositionChanged()), caretChanged);
    _relays.emplace_back(_leaf, SIGNAL(activeFocusChanged(bool)), [this] { dispatchEvent(FOCUS_CHANGE); });
}

const QString& TextEditor::text() const {
    if (std::exchange(_isTextStale, false)) _text = _hidden.whole(_held);
    return _text;
}

void TextEditor::setText(const QString& text) {
    const bool isSame = text == this->text();
    if (isSame && !isComposing()) return;
    const QScopedValueRollback setting(_isSettingText, true);
    if (isComposing()) {
        QGuiApplication::inputMethod()->reset();
        enter({});
    }
    invalidate();
    if (isSame) return;
    const HiddenParts::Entered shown = HiddenParts::fit(text, SHOWN_LENGTH + 1);
    // A text that is set ends what there is to undo, but the leaf keeps that when it is given what it holds.
    if (shown.text == leafText()) _leaf.setProperty("text", QString());
    _leaf.setProperty("text", shown.text);
    // A text that is too long for its box shows its beginning.
    if (!isFocused()) _leaf.setProperty("cursorPosition", 0);
    _held = leafText();
    _hidden.reset(_held, shown.part, history());
    _text = text;
    _isTextStale = false;
}

void TextEditor::setFormat(const TextFormat& format) {
    if (_format == format) return;
    assign(_format, format);
    const QFont font = Fonts::font(format.font, format.size);
    _headroom = Fonts::headroom(font);
    _leaf.setProperty("font", font);
    _leaf.setProperty("color", format.color);
    _leaf.setProperty("horizontalAlignment", format.horizontalAlignment());
}

void TextEditor::setEditable(bool editable) {
    if (!editable) clearFocus();
    // An editor that cannot take the focus cannot be typed in. The leaf's `readOnly` would scroll it to its end.
    _leaf.setActiveFocusOnTab(editable);
}

void TextEditor::setRestrict(const QString& characters) {
    if (std::exchange(_restrict, characters) == characters) return;
    _leaf.setProperty("inputMethodHints", characters == "0-9" ? Qt::ImhDigitsOnly : Qt::ImhNone);
}

void TextEditor::focusAt(QPointF point) {
    if (!_leaf.activeFocusOnTab()) return;
    commitComposition();
    const QPointF inLeaf = mapToItem(&_leaf, point);
    int position = 0;
    QMetaObject::invokeMethod(&_leaf, "positionNear", Q_RETURN_ARG(int, position), Q_ARG(double, inLeaf.x()),
                              Q_ARG(double, std::clamp(inLeaf.y(), 0.0, std::max(0.0, _leaf.implicitHeight() - 1))));
    _leaf.setProperty("cursorPosition", position);
    QMetaObject::invokeMethod(&_leaf, "deselect");
    _leaf.forceActiveFocus(Qt::MouseFocusReason);
    QGuiApplication::inputMethod()->show();
}

QRectF TextEditor::caretRect() const {
    return _leaf.mapRectToItem(this, _leaf.property("cursorRectangle").toRectF());
}

qreal TextEditor::contentHeight(qreal width) {
    if (!_isMultiline) return _format ? _format->size : 0;
    _leaf.setWidth(width);
    return _leaf.implicitHeight();
}

void TextEditor::layOut() {
    _leaf.setWidth(width());
    if (!_isMultiline) _leaf.setY(-_headroom);
}

void TextEditor::touchHandler(const Touch& touch) {
    if (touch.phase == Touch::Phase::Ended && touch.inside) focusAt(touch.position);
}

bool TextEditor::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (_isPassingOn) return false;
    if (event->type() == QEvent::KeyPress) {
        auto& key = static_cast<QKeyEvent&>(*event);
        if (handleKey(key)) return true;
        const Step step = key.matches(QKeySequence::Undo)   ? Step::Undo
                          : key.matches(QKeySequence::Redo) ? Step::Redo
                                                            : Step::Edit;
        return passOn(key, step, typesCharacter(key) ? key.text() : QString());
    }
    if (event->type() == QEvent::FocusOut) commitComposition();
    if (event->type() == QEvent::InputMethod && !_isSettingText) {
        auto& input = static_cast<QInputMethodEvent&>(*event);
        input.setCommitString(accepted(input.commitString()), input.replacementStart(), input.replacementLength());
        return passOn(input, Step::Edit, input.commitString());
    }
    return false;
}

bool TextEditor::passOn(QEvent& event, Step step, const QString& entered, const std::optional<QString>& part) {
    const Selection before = selection();
    // An undo may give back the text that it undoes, such as a "…" that replaced a mark.
    const bool isStepped = step == Step::Edit || _leaf.property(step == Step::Undo ? "canUndo" : "canRedo").toBool();
    {
        const QScopedValueRollback passing(_isPassingOn, true);
        QCoreApplication::sendEvent(&_leaf, &event);
    }
    if (isStepped) follow(before, step, entered, part);
    return true;
}

void TextEditor::follow(std::optional<Selection> before, Step step, const QString& entered,
                        const std::optional<QString>& part) {
    const QString held = leafText();
    if (held == _held && step == Step::Edit) {
        // The user may have put in place of a selection what it held, such as a "…" in place of a mark.
        const Selection now = selection();
        const bool isReplaced = before && before->start < before->end && before->end <= held.size() &&
                                now.start == now.end && now.end == before->end &&
                                entered == QStringView(held).sliced(before->start, before->end - before->start);
        if (!isReplaced) return;
    }
    const HiddenParts::History history = this->history();
    const bool isFollowed =
        (step == Step::Undo && _hidden.undo(held, history)) || (step == Step::Redo && _hidden.redo(held, history));
    if (!isFollowed) {
        // The one-line leaf may leave a selection past its text when it drops what is composed.
        const bool isKnown = before && step == Step::Edit && before->end <= _held.size();
        const qsizetype selectionStart = isKnown ? before->start : -1;
        const auto [start, end, inserted] =
            changeBetween(_held, held, _leaf.property("cursorPosition").toInt(), selectionStart);
        _hidden.edit(held, start, end, inserted, history, part);
    }
    _held = held;
    _isTextStale = true;
    invalidate();
    dispatchEvent(CHANGE);
}

void TextEditor::paste(const QString& text) {
    const auto [start, end] = selection();
    const qsizetype room = std::max(ROOM - (_held.size() - (end - start)), LEAST_PASTED);
    const auto [entered, part] = HiddenParts::fit(accepted(text), room);
    QInputMethodEvent event;
    event.setCommitString(entered);
    passOn(event, Step::Edit, entered, part);
}

TextEditor::Selection TextEditor::selection() const {
    if (_isMultiline) return {_leaf.property("selectionStart").toInt(), _leaf.property("selectionEnd").toInt()};
    // The one-line leaf's properties lag behind an undo that selects again what it brings back; its answers to the
    // input method do not.
    const int anchor = _leaf.inputMethodQuery(Qt::ImAnchorPosition).toInt();
    const int caret = _leaf.inputMethodQuery(Qt::ImCursorPosition).toInt();
    return {std::min(anchor, caret), std::max(anchor, caret)};
}

QString TextEditor::leafText() const {
    if (!_isMultiline) return _leaf.property("text").toString();
    // The leaf's own text has its no-break spaces and line separators replaced.
    return document().toRawText().replace(QChar::ParagraphSeparator, '\n');
}

const QTextDocument& TextEditor::document() const {
    return *_leaf.property("textDocument").value<QQuickTextDocument*>()->textDocument();
}

HiddenParts::History TextEditor::history() const {
    // Only the document of several lines counts what it can undo.
    return {.count = _isMultiline ? document().availableUndoSteps() : -1,
            .canUndo = _leaf.property("canUndo").toBool(),
            .canRedo = _leaf.property("canRedo").toBool()};
}

void TextEditor::leafTextChanged() {
    // The leaf changes its text only for the events that it is passed on, but for a change that it makes of itself.
    if (!_isSettingText && !_isPassingOn) follow(std::nullopt, Step::Edit, {}, {});
}

QString TextEditor::accepted(QString text) const {
    // In one line a pasted line break would not show, yet be sent.
    if (!_isMultiline) text.remove('\r').remove('\n');
    return _restrict.isEmpty() ? text : text.remove(QRegularExpression("[^" + _restrict + "]"));
}

void TextEditor::enter(const QString& text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(&_leaf, &event);
}

void TextEditor::commitComposition() {
    if (isComposing() && isFocused()) QGuiApplication::inputMethod()->commit();
    // Not every platform has an input method that commits when it is told to.
    if (isComposing()) enter(composedText());
}

bool TextEditor::handleKey(QKeyEvent& key) {
    if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) {
        passFocusOn(key.key() == Qt::Key_Tab && !(key.modifiers() & Qt::ShiftModifier));
    } else if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
        commitComposition();
        _isMultiline ? enter("\n") : clearFocus();
    } else if (key.matches(QKeySequence::Paste)) {
        paste(QGuiApplication::clipboard()->text());
    } else if (key.matches(QKeySequence::Copy) || key.matches(QKeySequence::Cut)) {
        return copyWhole(key);
    } else if (typesCharacter(key) && accepted(key.text()) != key.text()) {
        enter(key.text());
    } else {
        return false;
    }
    return true;
}

bool TextEditor::copyWhole(QKeyEvent& key) {
    const auto [start, end] = selection();
    if (!_hidden.hasMarkIn(start, end)) return false;
    const QString whole = _hidden.whole(_held, start, end);
    passOn(key, Step::Edit);
    QGuiApplication::clipboard()->setText(whole);
    return true;
}

void TextEditor::passFocusOn(bool forward) {
    const PopUpLayer& popUps = Stage::current().popUps();
    QQuickItem* next = _leaf.nextItemInFocusChain(forward);
    if (next && popUps.isAncestorOf(next) == popUps.isAncestorOf(this)) next->forceActiveFocus(Qt::TabFocusReason);
}

}  // namespace mirea
