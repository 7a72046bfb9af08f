#include "kit/controls/TextEditor.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickTextDocument>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QTextCursor>
#include <QTextDocumentFragment>

#include "kit/display/Leaf.h"
#include "kit/display/Stage.h"

namespace mirea {
namespace {

constexpr std::string_view VIEWPORT = "Item {}";
// TextEdit's `positionAt` can be called only from QML, so the leaf offers it under another name.
constexpr std::string_view SINGLE_LINE = R"(TextEdit {
    textFormat: TextEdit.PlainText; wrapMode: TextEdit.NoWrap
    function positionNear(x: real, y: real): int { return positionAt(x, y) } })";
constexpr std::string_view MULTILINE = R"(TextEdit {
    textFormat: TextEdit.PlainText; wrapMode: TextEdit.Wrap
    function positionNear(x: real, y: real): int { return positionAt(x, y) } })";

constexpr QRgb SELECTION_COLOR = 0xB3D7FF;
/// What an entry that is typed or composed may hold: all of it.
constexpr qsizetype WHOLE = std::numeric_limits<qsizetype>::max();

bool typesCharacter(const QKeyEvent& key) {
    // Control together with Alt is AltGr, which makes no shortcut.
    const bool isShortcut = (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == Qt::ControlModifier;
    return !isShortcut && !key.text().isEmpty() && key.text().front().category() != QChar::Other_Control;
}

bool holdsLineBreak(const QString& text) {
    return std::ranges::any_of(text, [](QChar c) {
        return c == '\n' || c == '\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
    });
}

QTextDocument& documentOf(const QQuickItem& leaf) {
    return *leaf.property("textDocument").value<QQuickTextDocument*>()->textDocument();
}

/// The part from `start` to `end` of what the leaf held that an edit replaced with `inserted` characters.
struct Change {
    qsizetype start;
    qsizetype end;
    qsizetype inserted;
};

/// The change that made `after` of `before`. The leaf leaves the caret at the end of what an edit entered, and an
/// entry begins where the selection began, `entryStart` (-1 for an edit that is no entry): that tells which of two
/// neighbours that are alike, such as a mark and a "…", the user took out or typed. A change that fits no edit is
/// told by what the texts share.
Change changeBetween(QStringView before, QStringView after, qsizetype caret, qsizetype entryStart) {
    const qsizetype end = caret - (after.size() - before.size());
    const auto fits = [&](qsizetype start) {
        return start >= 0 && start <= caret && start <= end && end <= before.size() && caret <= after.size() &&
               before.first(start) == after.first(start) && before.sliced(end) == after.sliced(caret);
    };
    if (entryStart >= 0 && fits(entryStart)) return {entryStart, end, caret - entryStart};
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype shared = 0;
    while (shared < shorter && before[shared] == after[shared]) {
        ++shared;
    }
    if (const qsizetype start = std::min({shared, caret, end}); fits(start)) return {start, end, caret - start};
    qsizetype sharedEnd = 0;
    while (sharedEnd < shorter - shared &&
           before[before.size() - 1 - sharedEnd] == after[after.size() - 1 - sharedEnd]) {
        ++sharedEnd;
    }
    return {shared, before.size() - sharedEnd, after.size() - sharedEnd - shared};
}

}  // namespace

TextEditor::TextEditor(bool isMultiline)
    : _isMultiline(isMultiline),
      _viewport(createLeaf(*this, VIEWPORT)),
      _leaf(createLeaf(_viewport, isMultiline ? MULTILINE : SINGLE_LINE)),
      _document(documentOf(_leaf)),
      _hidden(isMultiline) {
    _viewport.setClip(!isMultiline);
    // The leaf would take the focus on a press, and so also at the start of a drag that scrolls the page.
    _leaf.setAcceptedMouseButtons(Qt::NoButton);
    setTouchable(true);
    _leaf.setProperty("selectionColor", QColor(SELECTION_COLOR));
    _leaf.setProperty("selectedTextColor", QColor(Qt::black));
    _leaf.installEventFilter(this);

    _relays.emplace_back(_leaf, SIGNAL(textChanged()), [this] { leafTextChanged(); });
    _relays.emplace_back(_leaf, SIGNAL(cursorRectangleChanged()), [this] { invalidate(); });
    const auto caretChanged = [this] {
        if (isFocused()) dispatchEvent(CARET_CHANGE);
    };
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
    // Dropping what is composed also takes out a selection that it was composed over.
    if (isSame && leafText() == _held) return;
    const HiddenParts::Entered entered = HiddenParts::fit(text, room(), _isMultiline);
    _leaf.setProperty("text", entered.text);
    // The leaf keeps what there is to undo when it is given the text that it holds.
    _document.clearUndoRedoStacks();
    // A text that is too long for its box shows its beginning.
    if (!isFocused()) _leaf.setProperty("cursorPosition", 0);
    _held = leafText();
    _count = undoCount();
    _carets.clear();
    _hidden.reset(entered, _count);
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
    if (_isMultiline) {
        _viewport.setSize(size());
        _leaf.setWidth(width());
        return;
    }
    // The line is laid out whole, and the box shows the part of it around the caret.
    _viewport.setPosition({0, -_headroom});
    _viewport.setSize({width(), _leaf.implicitHeight()});
    _leaf.setWidth(std::max(width(), _leaf.implicitWidth()));
    followCaret();
}

void TextEditor::followCaret() {
    const qreal room = width();
    const qreal length = _leaf.implicitWidth();
    const QRectF caret = _leaf.property("cursorRectangle").toRectF();
    if (length <= room) {
        _scroll = 0;
    } else {
        if (caret.right() - _scroll > room) _scroll = caret.right() - room;
        if (caret.left() < _scroll) _scroll = caret.left();
        _scroll = std::clamp(_scroll, 0.0, length + caret.width() - room);
    }
    _leaf.setX(-_scroll);
}

void TextEditor::touchHandler(const Touch& touch) {
    if (touch.phase == Touch::Phase::Ended && touch.inside) focusAt(touch.position);
}

bool TextEditor::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (_isPassingOn) return false;
    switch (event->type()) {
        case QEvent::KeyPress: {
            auto& key = static_cast<QKeyEvent&>(*event);
            if (handleKey(key)) return true;
            const bool isHistory = key.matches(QKeySequence::Undo) || key.matches(QKeySequence::Redo);
            return passOn(key, isHistory ? Step::History : Step::Edit, {},
                          typesCharacter(key) ? selection().start : -1);
        }
        case QEvent::FocusOut:
            commitComposition();
            return false;
        case QEvent::InputMethod: {
            if (_isSettingText) return false;
            auto& input = static_cast<QInputMethodEvent&>(*event);
            if (replaceAroundMark(input)) return true;
            const HiddenParts::Entered entered = HiddenParts::fit(accepted(input.commitString()), WHOLE, _isMultiline);
            // What is refused replaces nothing either.
            const bool isRefused = entered.text.isEmpty() && !input.commitString().isEmpty();
            input.setCommitString(entered.text, isRefused ? 0 : input.replacementStart(),
                                  isRefused ? 0 : input.replacementLength());
            return passOn(input, Step::Edit, entered.marks, entryStart(input));
        }
        case QEvent::InputMethodQuery: {
            if (_isMultiline) return false;
            // The leaf tells the keyboard that it takes several lines.
            auto& query = static_cast<QInputMethodQueryEvent&>(*event);
            {
                const QScopedValueRollback passing(_isPassingOn, true);
                QCoreApplication::sendEvent(&_leaf, &query);
            }
            if (query.queries() & Qt::ImHints) {
                query.setValue(Qt::ImHints, query.value(Qt::ImHints).toInt() & ~Qt::ImhMultiLine);
            }
            return true;
        }
        default:
            return false;
    }
}

bool TextEditor::passOn(QEvent& event, Step step, const std::vector<HiddenParts::Mark>& entered, qsizetype entryStart) {
    {
        const QScopedValueRollback passing(_isPassingOn, true);
        QCoreApplication::sendEvent(&_leaf, &event);
    }
    follow(step, entered, entryStart);
    return true;
}

void TextEditor::follow(Step step, const std::vector<HiddenParts::Mark>& entered, qsizetype entryStart) {
    const QString held = leafText();
    const int count = undoCount();
    if (held == _held && count == _count) return;
    if (step == Step::History) {
        // Where the leaf leaves the caret after an undo or a redo of an edit that the editor made itself.
        const auto carets = _carets.find(count < _count ? _count : count);
        const std::optional<qsizetype> caret = carets == _carets.end() ? std::nullopt
                                               : count < _count        ? carets->second.undone
                                                                       : carets->second.redone;
        if (caret) {
            const QScopedValueRollback passing(_isPassingOn, true);
            _leaf.setProperty("cursorPosition", static_cast<int>(*caret));
        }
    } else {
        forgetUndoneCarets(count);
        // Keys that the leaf takes back together with an edit of the editor's come back with it too.
        if (const auto merged = _carets.find(count);
            count == _count && merged != _carets.end() && merged->second.redone) {
            merged->second.redone = caret();
        }
    }
    if (step == Step::Edit || !_hidden.goTo(held, count)) {
        const auto [start, end, inserted] = changeBetween(_held, held, caret(), entryStart);
        _hidden.edit(held, start, end, inserted, count, entered);
    }
    changed(held, count);
}

qsizetype TextEditor::entryStart(const QInputMethodEvent& input) const {
    const auto [start, end] = selection();
    // An input method replaces the part around the caret that it names, or else the selection.
    if (start == end && (input.replacementStart() != 0 || input.replacementLength() > 0)) {
        return start + input.replacementStart();
    }
    return input.commitString().isEmpty() ? -1 : start;
}

void TextEditor::changed(const QString& held, int count) {
    _held = held;
    _count = count;
    _isTextStale = true;
    invalidate();
    dispatchEvent(CHANGE);
}

bool TextEditor::deleteNextToMark(const QKeyEvent& key) {
    // As the leaf reads its keys: a Backspace with Shift is still a Backspace.
    const bool isBackspace =
        (key.key() == Qt::Key_Backspace && !(key.modifiers() & ~(Qt::ShiftModifier | Qt::GroupSwitchModifier))) ||
        key.matches(QKeySequence::Backspace);
    const bool isWordBack = !isBackspace && key.matches(QKeySequence::DeleteStartOfWord);
    const bool isWordForward = key.matches(QKeySequence::DeleteEndOfWord);
    const bool isDelete = key.matches(QKeySequence::Delete);
    const bool isBack = isBackspace || isWordBack;
    const bool isWord = isWordBack || isWordForward;
    const auto [start, end] = selection();
    if (start != end || !(isBack || isWord || isDelete)) return false;
    // While a word is composed, the leaf finds characters and words in its lines, where the word stands too.
    if (!isComposing()) {
        QTextCursor reach(&_document);
        reach.setPosition(start);
        if (isWord) reach.movePosition(isWordBack ? QTextCursor::PreviousWord : QTextCursor::NextWord);
        const qsizetype from = isWord ? std::min<qsizetype>(start, reach.position()) : start - (isBack ? 1 : 0);
        const qsizetype to = isWord ? std::max<qsizetype>(start, reach.position()) : from + 1;
        if (!_hidden.hasElasticMarkIn(from, to)) return false;
    }
    cut(isBack ? _hidden.cutBefore(_held, start, isWord) : _hidden.cutAfter(_held, start, isWord), isBack);
    return true;
}

bool TextEditor::replaceAroundMark(const QInputMethodEvent& input) {
    // A keyboard deletes or replaces a character around the caret as a key would, with what it enters.
    const auto [start, end] = selection();
    const qsizetype from = start + input.replacementStart();
    const bool replacesOne = input.preeditString().isEmpty() && input.replacementLength() == 1 && start == end &&
                             (from == start || from + 1 == start);
    if (!replacesOne || !_hidden.hasElasticMarkIn(from, from + 1)) return false;
    const HiddenParts::Entered entered = HiddenParts::fit(accepted(input.commitString()), WHOLE, _isMultiline);
    if (entered.text.isEmpty() && !input.commitString().isEmpty()) return false;
    const bool isBack = from < start;
    cut(isBack ? _hidden.cutBefore(_held, start, false) : _hidden.cutAfter(_held, start, false), isBack, entered);
    if (isComposing()) {
        // The input method has given up what it composed.
        const QScopedValueRollback passing(_isPassingOn, true);
        QInputMethodEvent dropped;
        QCoreApplication::sendEvent(&_leaf, &dropped);
    }
    return true;
}

void TextEditor::cut(const HiddenParts::Cut& cut, bool isBack, const HiddenParts::Entered& entered) {
    if (cut.start == cut.end) return;
    const qsizetype kept = cut.kept ? 1 : 0;
    // What is entered goes where the caret is, on its side of the mark that is kept.
    const qsizetype entryAt = isBack ? cut.start + kept : cut.start;
    {
        // One edit of the leaf's, which an undo takes back whole. The leaf's caret keeps its side of the mark.
        const QScopedValueRollback passing(_isPassingOn, true);
        QTextCursor edit(&_document);
        edit.setPosition(cut.end);
        edit.beginEditBlock();
        if (cut.kept) edit.insertText(QString(HiddenParts::MARK));
        edit.setPosition(cut.start);
        edit.setPosition(cut.end, QTextCursor::KeepAnchor);
        edit.removeSelectedText();
        if (!entered.text.isEmpty()) {
            edit.setPosition(static_cast<int>(entryAt));
            edit.insertText(entered.text);
        }
        edit.endEditBlock();
        keepCaretColumn();
    }
    std::vector<HiddenParts::Mark> marks;
    if (cut.kept) marks.push_back({isBack ? 0 : entered.text.size(), *cut.kept});
    for (HiddenParts::Mark mark : entered.marks) {
        mark.at += entryAt - cut.start;
        marks.push_back(std::move(mark));
    }
    std::ranges::sort(marks, {}, &HiddenParts::Mark::at);
    edited(cut.start, cut.end, kept + entered.text.size(), marks);
    // The leaf would leave the caret before the mark after a redo, as where it took the old one out.
    const qsizetype after = entryAt + entered.text.size();
    _carets[_count] = isBack ? Carets{cut.end, after} : Carets{cut.start, after};
}

void TextEditor::edited(qsizetype start, qsizetype end, qsizetype inserted,
                        const std::vector<HiddenParts::Mark>& entered) {
    const QString held = leafText();
    const int count = undoCount();
    forgetUndoneCarets(count);
    _hidden.edit(held, start, end, inserted, count, entered);
    changed(held, count);
}

void TextEditor::keepCaretColumn() {
    // As after an edit of the leaf's own, the caret moves up and down from where it is now, and not from where it
    // was before an edit that moved it.
    // Moving it would drop what is composed.
    if (isComposing()) return;
    const int caret = static_cast<int>(this->caret());
    QMetaObject::invokeMethod(&_leaf, "select", Q_ARG(int, caret), Q_ARG(int, caret));
}

void TextEditor::forgetUndoneCarets(int count) {
    // Keys that the leaf takes back together with the edit before them make no edit of their own.
    if (count != _count) _carets.erase(_carets.upper_bound(_count), _carets.end());
}

void TextEditor::paste(const QString& text) {
    const auto [start, end] = selection();
    const qsizetype room = std::max(this->room() - (_held.size() - (end - start)), LEAST_PASTED);
    const HiddenParts::Entered entered = HiddenParts::fit(accepted(text), room, _isMultiline);
    if (entered.text.isEmpty()) return;
    {
        // As the leaf pastes, in place of the selection and with what is composed left as it is.
        const QScopedValueRollback passing(_isPassingOn, true);
        QTextCursor edit(&_document);
        edit.setPosition(start);
        edit.setPosition(end, QTextCursor::KeepAnchor);
        edit.insertFragment(QTextDocumentFragment::fromPlainText(entered.text));
        keepCaretColumn();
    }
    edited(start, end, entered.text.size(), entered.marks);
    // The leaf leaves the caret where the text that the paste moved ended, not where the paste was.
    _carets[_count] = {end, std::nullopt};
}

TextEditor::Selection TextEditor::selection() const {
    return {_leaf.property("selectionStart").toInt(), _leaf.property("selectionEnd").toInt()};
}

QString TextEditor::leafText() const {
    // The leaf's own text has its no-break spaces and line separators replaced.
    return _document.toRawText().replace(QChar::ParagraphSeparator, '\n');
}

int TextEditor::undoCount() const {
    return _document.availableUndoSteps();
}

void TextEditor::leafTextChanged() {
    // The leaf changes its text only for the events that it is passed on, but for a change that it makes of itself.
    if (!_isSettingText && !_isPassingOn) follow(Step::Edit, {}, -1);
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
        if (!_isMultiline) {
            clearFocus();
            return true;
        }
        // A line break of any kind is a new paragraph, as the user sees it.
        QKeyEvent newParagraph(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
        passOn(newParagraph, Step::Edit);
    } else if (key.matches(QKeySequence::Paste)) {
        paste(QGuiApplication::clipboard()->text());
    } else if (key.matches(QKeySequence::Copy) || key.matches(QKeySequence::Cut)) {
        return copyWhole(key);
    } else if (typesCharacter(key) &&
               (accepted(key.text()) != key.text() || (!_isMultiline && holdsLineBreak(key.text())))) {
        enter(key.text());
    } else {
        return deleteNextToMark(key);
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
