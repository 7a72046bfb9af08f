#include "kit/controls/TextEditor.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickTextDocument>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextBoundaryFinder>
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

/// The text without a half of a pair that has no other half, which a keyboard may give.
QString withoutLoneHalves(QString text) {
    for (qsizetype at = text.size() - 1; at >= 0; --at) {
        const bool isLone = text[at].isHighSurrogate()  ? at + 1 == text.size() || !text[at + 1].isLowSurrogate()
                            : text[at].isLowSurrogate() ? at == 0 || !text[at - 1].isHighSurrogate()
                                                        : false;
        if (isLone) text.remove(at, 1);
    }
    return text;
}

/// Where the character as the user sees it ends that starts at `at`, read without what comes before, which misleads
/// the finder after some letters such as "ष"; never between the halves of a pair.
qsizetype characterAfter(const QString& text, qsizetype at) {
    const QStringView rest = QStringView(text).sliced(at, std::min<qsizetype>(text.size() - at, 64));
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, rest);
    qsizetype end = std::max<qsizetype>(finder.toNextBoundary(), 1);
    if (end < rest.size() && rest[end - 1].isHighSurrogate() && rest[end].isLowSurrogate()) ++end;
    return at + end;
}

QTextDocument& documentOf(const QQuickItem& leaf) {
    return *leaf.property("textDocument").value<QQuickTextDocument*>()->textDocument();
}

}  // namespace

TextEditor::TextEditor(bool isMultiline)
    : _isMultiline(isMultiline),
      _viewport(createLeaf(*this, VIEWPORT)),
      _leaf(createLeaf(_viewport, isMultiline ? MULTILINE : SINGLE_LINE)),
      _document(documentOf(_leaf)),
      _hidden(_document, isMultiline) {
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
    if (std::exchange(_isTextStale, false)) _text = HiddenParts::whole(_hidden.read());
    return _text;
}

void TextEditor::setText(const QString& text) {
    const bool isSame = text == this->text();
    if (isSame && !isComposing()) return;
    const QScopedValueRollback setting(_isSettingText, true);
    if (isComposing()) {
        QGuiApplication::inputMethod()->reset();
        liftWord();
        _word.clear();
    }
    _composed.reset();
    invalidate();
    if (isSame) return;
    const HiddenParts::Entered entered = HiddenParts::fit(text, room(), _isMultiline);
    _cuts.clear();
    _hidden.clear();
    _leaf.setProperty("text", entered.text);
    {
        QTextCursor marking(&_document);
        marking.beginEditBlock();
        // The leaf gives the text that it is set the format of the character before its caret, which may have been
        // a mark.
        marking.select(QTextCursor::Document);
        marking.setCharFormat({});
        for (const auto& [at, part] : entered.marks) {
            marking.setPosition(static_cast<int>(at));
            marking.setPosition(static_cast<int>(at + 1), QTextCursor::KeepAnchor);
            marking.setCharFormat(_hidden.formatOf(part));
        }
        marking.endEditBlock();
    }
    // The leaf keeps what there is to undo when it is given the text that it holds.
    _document.clearUndoRedoStacks();
    // A text that is too long for its box shows its beginning.
    if (!isFocused()) _leaf.setProperty("cursorPosition", 0);
    _held = leafText();
    _count = undoCount();
    _carets.clear();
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
        case QEvent::KeyPress:
            return withWordOff([&] { return takeKey(static_cast<QKeyEvent&>(*event)); });
        case QEvent::FocusOut:
            commitComposition();
            return false;
        case QEvent::InputMethod: {
            _column.reset();
            if (_isSettingText) return false;
            withWordOff([&] { return takeInput(static_cast<QInputMethodEvent&>(*event)); });
            // After a keyboard's event the caret goes up and down from where it is then. The leaf learns that from
            // the word that it is shown, but where the event leaves none, from the caret put where it is again.
            if (_word.isEmpty()) {
                const auto [start, end] = selection();
                select(caret() == start ? end : start, caret());
            }
            return true;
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

bool TextEditor::takeKey(QKeyEvent& key) {
    const bool isUpOrDown = (key.key() == Qt::Key_Up || key.key() == Qt::Key_Down) &&
                            !(key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier));
    if (!isUpOrDown || !isComposing()) _column.reset();
    if (handleKey(key)) return true;
    const bool isHistory = key.matches(QKeySequence::Undo) || key.matches(QKeySequence::Redo);
    const int edits = _count;
    const QString held = _held;
    const qsizetype caretBefore = caret();
    if (isUpOrDown && isComposing() && !_column) _column = columnOf(caretBefore);
    passOn(key, isHistory ? Step::History : Step::Edit);
    // The leaf goes on up and down from where the caret is, since the word shown again after the move before; it
    // goes from where the run began, as it does while nothing is composed.
    if (_column && lineStartOf(caret()) != lineStartOf(caretBefore)) {
        const auto [start, end] = selection();
        const qsizetype to = placeAt(*_column, caret());
        const qsizetype anchor = caret() == start ? end : start;
        select(key.modifiers() & Qt::ShiftModifier ? anchor : to, to);
    }
    // The leaf's own Backspace and Delete leave the caret to go up and down from where it was before them.
    const bool deletes = key.key() == Qt::Key_Backspace || key.key() == Qt::Key_Delete;
    if (deletes && !isComposing() && (_count != edits || _held != held) && selection().start == selection().end) {
        keepCaretColumn();
    }
    // The leaf may move the caret between the halves of a pair, where it misjudges a boundary: the caret goes on
    // past the pair the way that the key moves it, and the anchor stays.
    if (const qsizetype at = caret(); splitsPair(at)) {
        const bool isForward = key.key() == Qt::Key_Right || key.key() == Qt::Key_Down || key.key() == Qt::Key_End ||
                               key.key() == Qt::Key_PageDown;
        const auto [start, end] = selection();
        const qsizetype anchor = at == end ? start : end;
        const qsizetype to = isForward ? at + 1 : at - 1;
        select(anchor == at ? to : anchor, to);
    }
    keepPairsWhole();
    return true;
}

qreal TextEditor::columnOf(qsizetype at) const {
    const QTextBlock block = _document.findBlock(static_cast<int>(at));
    const int into = static_cast<int>(at - block.position());
    const QTextLine line = block.layout()->lineForTextPosition(into);
    return line.isValid() ? line.cursorToX(into) : 0;
}

qsizetype TextEditor::lineStartOf(qsizetype at) const {
    const QTextBlock block = _document.findBlock(static_cast<int>(at));
    const QTextLine line = block.layout()->lineForTextPosition(static_cast<int>(at - block.position()));
    return block.position() + (line.isValid() ? line.textStart() : 0);
}

qsizetype TextEditor::placeAt(qreal column, qsizetype near) const {
    const QTextBlock block = _document.findBlock(static_cast<int>(near));
    const QTextLine line = block.layout()->lineForTextPosition(static_cast<int>(near - block.position()));
    return line.isValid() ? block.position() + line.xToCursor(column) : near;
}

bool TextEditor::withWordOff(const std::function<bool()>& handle) {
    if (_handling++ == 0) liftWord();
    const bool handled = handle();
    if (--_handling == 0) {
        keepWithinText();
        showWord();
    }
    return handled;
}

void TextEditor::liftWord() {
    if (_word.isEmpty()) return;
    // At the caret, or after a selection.
    const QTextBlock block = _document.findBlock(static_cast<int>(selection().end));
    if (!block.isValid() || block.layout()->preeditAreaText().isEmpty()) return;
    block.layout()->setPreeditArea(-1, {});
    block.layout()->clearFormats();
    _document.markContentsDirty(block.position(), block.length());
}

void TextEditor::showWord() {
    if (_word.isEmpty()) return;
    const QScopedValueRollback passing(_isPassingOn, true);
    const auto [start, end] = selection();
    if (start == end) {
        QInputMethodEvent composing(_word, _composedLooks);
        QCoreApplication::sendEvent(&_leaf, &composing);
        return;
    }
    // The leaf would take out the selection for a word that it is given to compose. The word shows after the
    // selection, which the leaf would otherwise draw over the word.
    const QTextBlock block = _document.findBlock(static_cast<int>(end));
    const int at = static_cast<int>(end - block.position());
    QList<QTextLayout::FormatRange> looks;
    for (const QInputMethodEvent::Attribute& look : _composedLooks) {
        if (look.type == QInputMethodEvent::TextFormat) {
            looks.push_back({at + look.start, look.length, look.value.value<QTextFormat>().toCharFormat()});
        }
    }
    block.layout()->setPreeditArea(at, _word);
    block.layout()->setFormats(looks);
    _document.markContentsDirty(block.position(), block.length());
}

void TextEditor::keepWithinText() {
    // The leaf may move the caret past the end of a text of many lines, where the next key would crash it.
    const qsizetype length = _document.characterCount() - 1;
    const auto [start, end] = selection();
    if (caret() <= length && end <= length) return;
    const qsizetype anchor = caret() == start ? end : start;
    select(std::min(anchor, length), std::min(caret(), length));
}

bool TextEditor::passOn(QEvent& event, Step step) {
    {
        const QScopedValueRollback passing(_isPassingOn, true);
        QCoreApplication::sendEvent(&_leaf, &event);
    }
    follow(step);
    return true;
}

void TextEditor::follow(Step step) {
    const QString held = leafText();
    const int count = undoCount();
    if (held == _held && count == _count) return;
    if (step == Step::History) {
        // Where the leaf leaves the caret after an undo or a redo of an edit that the editor made itself.
        const auto carets = _carets.find(count < _count ? _count : count);
        const std::optional<qsizetype> caret = carets == _carets.end() ? std::nullopt
                                               : count < _count        ? carets->second.undone
                                                                       : carets->second.redone;
        if (caret) select(*caret, *caret);
    } else {
        forgetUndoneCarets(count);
        // Keys that the leaf takes back together with an edit of the editor's come back with it too.
        if (const auto merged = _carets.find(count);
            count == _count && merged != _carets.end() && merged->second.redone) {
            merged->second.redone = caret();
        }
    }
    changed(held, count);
}

void TextEditor::changed(const QString& held, int count) {
    _held = held;
    _count = count;
    _isTextStale = true;
    invalidate();
    dispatchEvent(CHANGE);
}

bool TextEditor::takeInput(QInputMethodEvent& input) {
    enterInput(input);
    takeRest(input);
    // An input method may put the caret anywhere, but no edit may come between the two halves of a pair.
    keepPairsWhole();
    return true;
}

void TextEditor::enterInput(const QInputMethodEvent& input, bool isKey) {
    if (!isComposing()) _composed.reset();
    const QString committed = accepted(input.commitString());
    // A commit in place of a word that the keyboard took back into composing gives back what its marks stood for.
    const bool isInPlace = input.replacementStart() == 0 && input.replacementLength() == 0;
    const bool givesBack = !isKey && isInPlace && _composed && !marksBack(unrestricted(input.commitString())).empty();
    // What is refused replaces nothing either.
    if (committed.isEmpty() && !input.commitString().isEmpty() && !givesBack) return;
    const bool takesRange = !committed.isEmpty() || givesBack || input.replacementLength() != 0;
    if (!takesRange) {
        if (input.preeditString().isEmpty()) _composed.reset();
        // A word other than the one being composed goes in place of the selection, as a key typed over it would.
        if (const Selection selected = selection();
            input.preeditString() != composedText() && selected.start != selected.end) {
            replace(selected, {selected.start, selected.start, std::nullopt, std::nullopt}, {}, By::Keyboard);
        }
        return;
    }
    // As the leaf does, it first takes out the selection, and counts from where that was.
    const Selection selected = selection();
    const HiddenParts::Shown shown = _hidden.read().without(selected.start, selected.end);
    const qsizetype caret = selected.start;
    const bool isComposingRegion = committed.isEmpty() && !givesBack && !input.preeditString().isEmpty();
    const HiddenParts::Around around =
        isComposingRegion ? HiddenParts::Around{HiddenParts::shownAround(shown, caret, input.replacementStart(),
                                                                         input.replacementLength()),
                                                false}
                          : _hidden.cutAround(shown, caret, input.replacementStart(), input.replacementLength());
    const auto& [start, end, left, right] = around.cut;
    if (isComposingRegion) {
        // The word leaves the text, and a mark in it comes back where the word is committed as it was.
        Composed composed{shown.text.sliced(start, end - start), {}};
        for (const HiddenParts::Placed& mark : shown.marks) {
            if (mark.at >= start && mark.at < end) composed.marks.push_back({mark.at - start, mark.part});
        }
        _composed = composed.marks.empty() ? std::nullopt : std::optional(std::move(composed));
    }
    if (committed.isEmpty() && !givesBack && around.takesNothing) {
        // A deletion of nothing takes out the selection all the same, as the leaf does.
        if (selected.start != selected.end) {
            replace(selected, {caret, caret, std::nullopt, std::nullopt}, {}, By::Keyboard);
        }
        return;
    }
    const qsizetype kept = (left ? 1 : 0) + (right ? 1 : 0);
    const qsizetype roomLeft = std::max(room() - (shown.text.size() - (end - start) + kept), LEAST_PASTED);
    std::optional<HiddenParts::Entered> entered;
    if (givesBack && start == end && start == caret) entered = composedBack(input.commitString(), roomLeft);
    // What has no room, and a line break of one line, enter with their marks.
    if (HiddenParts::Entered fitted = HiddenParts::fit(committed, roomLeft, _isMultiline);
        !entered && (around.isWhole || !fitted.marks.empty())) {
        entered = std::move(fitted);
    }
    if (!isComposingRegion && !isKey) _composed.reset();
    if (!entered) {
        // The leaf's own edit, which the word that the event composes then follows.
        QInputMethodEvent edit;
        edit.setCommitString(committed, static_cast<int>(start - caret), static_cast<int>(end - start));
        passOn(edit, Step::Edit);
        return;
    }
    replace(selected, around.cut, *entered, around.isWhole ? By::Keyboard : By::KeyboardOnWhatShows);
}

void TextEditor::takeRest(const QInputMethodEvent& input) {
    if (!input.preeditString().isEmpty()) {
        _composedLooks.clear();
        std::ranges::copy_if(input.attributes(), std::back_inserter(_composedLooks),
                             [](const auto& attribute) { return attribute.type != QInputMethodEvent::Selection; });
    }
    _word = withoutLoneHalves(input.preeditString());
    // Each selection is counted from the start of the caret's paragraph, as the leaf counts it. One that starts
    // outside the text is left out, and one that ends outside it selects nothing.
    for (const QInputMethodEvent::Attribute& attribute : input.attributes()) {
        if (attribute.type != QInputMethodEvent::Selection) continue;
        const qsizetype length = _document.characterCount() - 1;
        const qsizetype anchor = _document.findBlock(static_cast<int>(caret())).position() + attribute.start;
        if (anchor < 0 || anchor > length) continue;
        const qsizetype end = anchor + attribute.length;
        select(anchor, end < 0 || end > length ? anchor : end);
    }
}

void TextEditor::keepPairsWhole() {
    const auto [start, end] = selection();
    if (!splitsPair(start) && !splitsPair(end)) return;
    // A caret goes before the pair, and a selection takes it whole.
    const qsizetype from = splitsPair(start) ? start - 1 : start;
    const qsizetype to = start == end ? from : splitsPair(end) ? end + 1 : end;
    const bool isBackward = start != end && caret() == start;
    select(isBackward ? to : from, isBackward ? from : to);
}

std::optional<HiddenParts::Entered> TextEditor::composedBack(const QString& commit, qsizetype room) const {
    const QString whole = unrestricted(commit);
    std::vector<HiddenParts::Placed> back = marksBack(whole);
    if (back.empty()) return std::nullopt;
    // The "…" are the input's own, and no one's entry: the restriction leaves them, and they stand where it does.
    QString kept;
    qsizetype from = 0;
    for (HiddenParts::Placed& mark : back) {
        kept += restricted(whole.sliced(from, mark.at - from));
        from = std::exchange(mark.at, kept.size()) + 1;
        kept += whole[from - 1];
    }
    return HiddenParts::fit(kept + restricted(whole.sliced(from)), room, _isMultiline, back);
}

std::vector<HiddenParts::Placed> TextEditor::marksBack(const QString& committed) const {
    if (!_composed || committed.isEmpty()) return {};
    const QString& word = _composed->word;
    const qsizetype shorter = std::min(word.size(), committed.size());
    qsizetype prefix = 0;
    while (prefix < shorter && word[prefix] == committed[prefix]) {
        ++prefix;
    }
    qsizetype suffix = 0;
    while (suffix < shorter - prefix && word[word.size() - 1 - suffix] == committed[committed.size() - 1 - suffix]) {
        ++suffix;
    }
    // What the keyboard left in its place; a mark in what it changed is gone, as over a selection.
    std::vector<HiddenParts::Placed> back;
    for (const auto& [at, part] : _composed->marks) {
        if (at < prefix) back.push_back({at, part});
        if (at >= word.size() - suffix) back.push_back({committed.size() - (word.size() - at), part});
    }
    return back;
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
    const Selection selected = selection();
    if (selected.start != selected.end || !(isBack || isWord || isDelete)) return false;
    const qsizetype caret = selected.start;
    const HiddenParts::Shown shown = _hidden.read();
    // The last character that a run of Backspaces left a "…" standing for goes in the same step.
    if (isBackspace && joinsLastCut(caret - 1, By::BackKey, true) &&
        !HiddenParts::hasElasticMarkIn(shown, caret - 1, caret) && !HiddenParts::keepsPartBefore(shown, caret)) {
        {
            const QScopedValueRollback passing(_isPassingOn, true);
            QTextCursor edit(&_document);
            edit.setPosition(static_cast<int>(caret));
            edit.setPosition(static_cast<int>(caret - 1), QTextCursor::KeepAnchor);
            edit.joinPreviousEditBlock();
            edit.removeSelectedText();
            edit.endEditBlock();
        }
        // The step has one more edit in it, after which an undo puts the caret back where the run began.
        const int count = _count;
        const auto carets = _carets.extract(count);
        _cuts.erase(count);
        follow(Step::Edit);
        if (carets) _carets[_count] = {carets.mapped().undone, this->caret()};
        return true;
    }
    // While a word is composed, the leaf finds characters and words in its lines, where the word stands too.
    if (!isComposing()) {
        // As far as the leaf's own key would reach: Delete takes a character as the user sees it, which a
        // character before a mark may join.
        QTextCursor reach(&_document);
        reach.setPosition(static_cast<int>(caret));
        if (isWord || !isBack) {
            reach.movePosition(isWordBack      ? QTextCursor::PreviousWord
                               : isWordForward ? QTextCursor::NextWord
                                               : QTextCursor::NextCharacter);
        }
        const qsizetype from = isBack && !isWord ? caret - 1 : std::min<qsizetype>(caret, reach.position());
        const qsizetype to = isBack && !isWord ? caret : std::max<qsizetype>(caret, reach.position());
        // What a "…" right after that stands for may join the character that Delete takes.
        const bool isJoined =
            isDelete && HiddenParts::hasElasticMarkIn(shown, to, to + 1) &&
            HiddenParts::characterEnd(shown, caret, _isMultiline) > HiddenParts::wholeLength(shown, caret, to);
        if (!HiddenParts::hasElasticMarkIn(shown, from, to) && !isJoined &&
            !(isBackspace && HiddenParts::keepsPartBefore(shown, caret))) {
            // The leaf's Delete would take each piece of a character that a mark begins as a step of its own.
            const bool spansMark = isDelete && to - from > 1 && std::ranges::any_of(shown.marks, [&](const auto& mark) {
                                       return mark.at >= from && mark.at < to;
                                   });
            // The leaf's finder sees a boundary between the halves of a pair after some letters, such as "ष".
            const bool splitsAPair = splitsPair(to);
            if (!spansMark && !splitsAPair) return false;
            replace(selected, {from, splitsAPair ? characterAfter(_held, caret) : to, std::nullopt, std::nullopt}, {},
                    By::ForwardKey);
            return true;
        }
    }
    if (isBack) {
        // A key that deletes a word makes a step of its own, as the leaf's does, in no run of deletions.
        replace(selected, _hidden.cutBefore(shown, caret, isWord), {}, By::BackKey, !isWord);
    } else {
        replace(selected, _hidden.cutAfter(shown, caret, isWord), {}, By::ForwardKey, !isWord);
    }
    return true;
}

void TextEditor::replace(Selection selected, const HiddenParts::Cut& cut, const HiddenParts::Entered& entered, By by,
                         bool goesOnRuns) {
    const bool isInput = by == By::Keyboard || by == By::KeyboardOnWhatShows;
    const auto& [start, end, left, right] = cut;
    if (selected.start == selected.end && start == end && entered.text.isEmpty()) return;
    // A deletion that only shortens what a "…" stands for, from the side of the caret.
    const bool shortens = selected.start == selected.end && entered.text.isEmpty() && end == start + 1 &&
                          (left.has_value() != right.has_value()) && left.has_value() == (start < caret());
    const LastCut* const run = goesOnRuns && shortens ? joinsLastCut(start, by, left.has_value()) : nullptr;
    if (run) {
        // As the leaf takes a run of Backspaces back in one step, the "…" that the deletion before made stands
        // for less, and no step is added. What was undone after that deletion can no longer be redone, as after the
        // leaf's own Backspace that it takes into the step before.
        if (_document.isRedoAvailable()) {
            _document.clearUndoRedoStacks(QTextDocument::RedoStack);
            _carets.erase(_carets.upper_bound(_count), _carets.end());
            _cuts.erase(_cuts.upper_bound(_count), _cuts.end());
        }
        _hidden.reshape(run->id, left ? *left : *right);
        changed(_held, _count);
        return;
    }
    // A run goes on after another edit only where that edit is undone, which the count of edits to undo tells.
    const qsizetype caretBefore = caret();
    const bool wasComposing = isComposing();
    const qsizetype entryAt = start + (left ? 1 : 0);
    // Where a keyboard's edit leaves the caret, as the leaf's own caret follows an edit made elsewhere: it stays
    // where it was before the edit and moves with what lies after it, and from inside it, or from where it starts,
    // goes after what is entered.
    const qsizetype from = selected.start;
    const qsizetype after = from < start || (from == start && left) ? from
                            : from > start && from >= end
                                ? from - (end - start) + (left ? 1 : 0) + (right ? 1 : 0) + entered.text.size()
                                : entryAt + entered.text.size();
    {
        // One edit of the leaf's, which an undo takes back whole. The leaf's caret keeps its side of a mark.
        const QScopedValueRollback passing(_isPassingOn, true);
        QTextCursor edit(&_document);
        edit.beginEditBlock();
        if (selected.start != selected.end) {
            edit.setPosition(static_cast<int>(selected.start));
            edit.setPosition(static_cast<int>(selected.end), QTextCursor::KeepAnchor);
            edit.removeSelectedText();
        }
        edit.setPosition(static_cast<int>(end));
        for (const std::optional<HiddenParts::Part>& rest : {left, right}) {
            if (rest) edit.insertText(QString(rest->shown()), _hidden.formatOf(*rest));
        }
        // Taken out from the end towards the start, as the leaf's Delete does, an undo leaves the caret before what
        // it gives back, where it would otherwise leave it after, as the leaf's other edits do.
        const bool isForward = by == By::ForwardKey;
        edit.setPosition(static_cast<int>(isForward ? end : start));
        edit.setPosition(static_cast<int>(isForward ? start : end), QTextCursor::KeepAnchor);
        edit.removeSelectedText();
        edit.setPosition(static_cast<int>(entryAt));
        insert(edit, entered);
        edit.endEditBlock();
        // The leaf's caret has followed the edit to where a key leaves it; a keyboard's edit may lie elsewhere.
        if (isInput) {
            QMetaObject::invokeMethod(&_leaf, "select", Q_ARG(int, static_cast<int>(after)),
                                      Q_ARG(int, static_cast<int>(after)));
        } else {
            keepCaretColumn();
        }
    }
    follow(Step::Edit);
    // An undo of an edit over a selection leaves the caret after what it gives back, as the leaf's does; that of
    // any other, where the caret was.
    _carets[_count] = {selected.start != selected.end ? selected.end : caretBefore, caret()};
    // A deletion that ends what is composed begins no run.
    if (const std::optional<int> id = _hidden.idAt(start); goesOnRuns && shortens && id && !wasComposing) {
        _cuts[_count] = {*id, start, by, left.has_value()};
    } else {
        _cuts.erase(_count);
    }
}

const TextEditor::LastCut* TextEditor::joinsLastCut(qsizetype at, By by, bool isBack) const {
    // Only from the last step to undo, while the mark is the one that it made.
    const auto last = _cuts.find(undoCount());
    if (last == _cuts.end() || isComposing()) return nullptr;
    const LastCut& cut = last->second;
    const bool goesOn = cut.at == at && cut.by == by && cut.isBack == isBack && _hidden.idAt(at) == cut.id;
    return goesOn ? &cut : nullptr;
}

void TextEditor::insert(QTextCursor& edit, const HiddenParts::Entered& entered) {
    qsizetype from = 0;
    for (const auto& [at, part] : entered.marks) {
        if (at > from) edit.insertText(entered.text.sliced(from, at - from), {});
        edit.insertText(QString(part.shown()), _hidden.formatOf(part));
        from = at + 1;
    }
    if (from < entered.text.size()) edit.insertText(entered.text.sliced(from), {});
}

void TextEditor::keepCaretColumn() {
    // As after an edit of the leaf's own, the caret moves up and down from where it is now, and not from where it
    // was before an edit that moved it.
    const int caret = static_cast<int>(this->caret());
    QMetaObject::invokeMethod(&_leaf, "select", Q_ARG(int, caret), Q_ARG(int, caret));
}

void TextEditor::forgetUndoneCarets(int count) {
    // Keys that the leaf takes back together with the edit before them make no edit of their own.
    if (count != _count) {
        _carets.erase(_carets.upper_bound(_count), _carets.end());
        _cuts.erase(_cuts.upper_bound(_count), _cuts.end());
    }
}

void TextEditor::paste(const QString& text) {
    const auto [start, end] = selection();
    const qsizetype room = std::max(this->room() - (_held.size() - (end - start)), LEAST_PASTED);
    const HiddenParts::Entered entered = HiddenParts::fit(accepted(text), room, _isMultiline);
    if (entered.text.isEmpty()) return;
    {
        // As the leaf pastes, in place of the selection and with what is composed left as it is. A fragment of plain
        // text would take the format of the character before it, which may be a mark.
        QTextDocument pasted;
        QTextCursor building(&pasted);
        insert(building, entered);
        const QScopedValueRollback passing(_isPassingOn, true);
        QTextCursor edit(&_document);
        edit.setPosition(static_cast<int>(start));
        edit.setPosition(static_cast<int>(end), QTextCursor::KeepAnchor);
        edit.insertFragment(QTextDocumentFragment(&pasted));
        keepCaretColumn();
    }
    follow(Step::Edit);
    // The leaf leaves the caret where the text that the paste moved ended, not where the paste was.
    _carets[_count] = {end, std::nullopt};
}

bool TextEditor::splitsPair(qsizetype at) const {
    return at > 0 && at < _held.size() && _held[at - 1].isHighSurrogate() && _held[at].isLowSurrogate();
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
    if (!_isSettingText && !_isPassingOn) follow(Step::Edit);
}

QString TextEditor::accepted(QString text) const {
    return restricted(unrestricted(std::move(text)));
}

QString TextEditor::unrestricted(QString text) const {
    text = withoutLoneHalves(std::move(text));
    // In one line a pasted line break would not show, yet be sent.
    if (!_isMultiline) text.remove('\r').remove('\n');
    if (_isMultiline) text = HiddenParts::withLineFeeds(std::move(text));
    return text;
}

QString TextEditor::restricted(QString text) const {
    return _restrict.isEmpty() ? text : text.remove(QRegularExpression("[^" + _restrict + "]"));
}

void TextEditor::enter(const QString& text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(&_leaf, &event);
}

void TextEditor::enterKey(const QString& text) {
    QInputMethodEvent entry;
    entry.setCommitString(text);
    enterInput(entry, true);
    keepPairsWhole();
}

void TextEditor::select(qsizetype anchor, qsizetype caret) {
    const QScopedValueRollback passing(_isPassingOn, true);
    QMetaObject::invokeMethod(&_leaf, "select", Q_ARG(int, static_cast<int>(anchor)),
                              Q_ARG(int, static_cast<int>(caret)));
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
    } else if (typesCharacter(key) && holdsLineBreak(key.text()) &&
               (accepted(key.text()) != key.text() || !_isMultiline)) {
        enterKey(key.text());
    } else if (typesCharacter(key) && accepted(key.text()) != key.text()) {
        // The leaf types what the key may enter, as it types a key, and nothing where the key may enter nothing.
        if (const QString allowed = accepted(key.text()); !allowed.isEmpty()) {
            QKeyEvent typed(key.type(), key.key(), key.modifiers(), allowed, key.isAutoRepeat(), key.count());
            passOn(typed, Step::Edit);
        }
    } else {
        return deleteNextToMark(key);
    }
    return true;
}

bool TextEditor::copyWhole(QKeyEvent& key) {
    const auto [start, end] = selection();
    if (!_hidden.hasMarkIn(start, end)) return false;
    const QString whole = HiddenParts::whole(_hidden.read(), start, end);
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
