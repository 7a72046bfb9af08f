#pragma once

#include <functional>
#include <list>
#include <map>

#include "kit/controls/Control.h"
#include "kit/controls/HiddenParts.h"
#include "kit/display/SignalRelay.h"
#include "kit/style/TextFormat.h"

class QTextCursor;
class QTextDocument;

namespace mirea {

/// The part of a text input in which the text is edited, on Qt Quick's TextEdit, kept to one line or not. It raises
/// CHANGE for what the user does to the text, and for nothing else.
///
/// Of a text of runaway length the leaf holds the beginning, and a "…" for the rest, as it would take a frame or more
/// for every key otherwise. The user edits it as the whole text, in which that mark is one character (HiddenParts):
/// keys and a keyboard's own calls that delete or replace next to it act on what it stands for. The leaf's own undo
/// and redo are the user's, and bring each mark back with what it stands for.
class TextEditor : public Control {
public:
    static constexpr std::string_view FOCUS_CHANGE = "focus_change";
    /// The user moved the caret, or changed what is being composed at it.
    static constexpr std::string_view CARET_CHANGE = "caret_change";
    /// What the leaf of one line holds at most of what is set, pasted and committed, besides a mark for the rest.
    /// No name, telephone number or line of an address is longer.
    static constexpr qsizetype ONE_LINE_ROOM = 1'000;
    /// The same for several lines: any note or address that a person writes.
    static constexpr qsizetype MULTILINE_ROOM = 10'000;
    /// What a paste or a keyboard's commit enters at least, with a mark for the rest, however full the leaf. What
    /// the user types key by key is entered whole.
    static constexpr qsizetype LEAST_PASTED = 100;

    explicit TextEditor(bool isMultiline);

    /// The whole text, without what is still being composed. Once edited, a multi-line text writes its line breaks
    /// "\n". Of a runaway text it is put together when it is asked for, not at every key.
    const QString& text() const;
    bool isEmpty() const { return _held.isEmpty(); }
    /// Drops what is being composed. A text other than the one it holds also ends what there is to undo.
    void setText(const QString& text);
    bool isComposing() const { return !_word.isEmpty(); }
    qsizetype room() const { return _isMultiline ? MULTILINE_ROOM : ONE_LINE_ROOM; }

    void setFormat(const TextFormat& format);
    void setEditable(bool editable);
    /// The characters that the user may enter, written as between a regular expression's brackets; "" for any.
    void setRestrict(const QString& characters);

    bool isFocused() const { return _leaf.hasActiveFocus(); }
    /// Takes the focus, with the caret as near to `point` as the text allows.
    void focusAt(QPointF point);
    void clearFocus() { _leaf.setFocus(false); }
    QRectF caretRect() const;

protected:
    qreal contentHeight(qreal width) override;
    void layOut() override;
    void touchHandler(const Touch& touch) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// Whether an event edits the text, or steps back or forward in the leaf's history of edits.
    enum class Step { Edit, History };
    /// What makes an edit of the editor's own: a key that deletes back, one that deletes forward, or a keyboard, on
    /// the whole text or on what the leaf shows.
    enum class By { BackKey, ForwardKey, Keyboard, KeyboardOnWhatShows };
    struct Selection {
        qsizetype start;
        qsizetype end;
    };
    struct Carets {
        std::optional<qsizetype> undone;
        std::optional<qsizetype> redone;
    };
    /// A deletion of the editor's own that left a "…" at `at` standing for less, as the mark named `id`, from its
    /// end (`isBack`) or its start.
    struct LastCut {
        int id;
        qsizetype at;
        By by;
        bool isBack;
    };
    /// A word that a keyboard took back into composing, and the marks that were in it, placed in it.
    struct Composed {
        QString word;
        std::vector<HiddenParts::Placed> marks;
    };

    const QString& composedText() const { return _word; }
    QString leafText() const;
    Selection selection() const;
    /// Whether `at` lies between the halves of a pair in what the leaf holds.
    bool splitsPair(qsizetype at) const;
    qsizetype caret() const { return _leaf.property("cursorPosition").toInt(); }
    int undoCount() const;
    void leafTextChanged();
    /// Lets the leaf take an event of the user's, and follows what it makes of the text.
    bool passOn(QEvent& event, Step step);
    /// Follows a change of the leaf's text.
    void follow(Step step);
    /// Takes what the leaf holds now as followed, and tells of the change.
    void changed(const QString& held, int count);
    /// Takes an input method's event as the leaf would, but in the whole text where it replaces around a "…".
    bool takeInput(QInputMethodEvent& input);
    /// A key's text, entered as a keyboard's commit, leaves the word composed and what it took back of the text, as
    /// a key that the leaf types leaves them.
    void enterInput(const QInputMethodEvent& input, bool isKey = false);
    /// What a keyboard's commit that ends the word being composed gives back of the marks that were taken into it,
    /// where `room` characters are left; null where it gives back none.
    std::optional<HiddenParts::Entered> composedBack(const QString& commit, qsizetype room) const;
    /// Where those marks are in `committed`: where the keyboard left the word as it was around them.
    std::vector<HiddenParts::Placed> marksBack(const QString& committed) const;
    /// Takes the word that an input method's event composes, and the selections that it makes.
    void takeRest(const QInputMethodEvent& input);
    /// Takes the caret and the selection out from between the two halves of a pair.
    void keepPairsWhole();
    /// Handles a key or an input method's event with the word being composed off the leaf's lines, and shows it at
    /// the caret after.
    bool withWordOff(const std::function<bool()>& handle);
    /// Takes the word being composed off the leaf's lines.
    void liftWord();
    /// Shows the word being composed at the caret.
    void showWord();
    /// Brings a caret or a selection that lies past the end of the text back into it.
    void keepWithinText();
    /// Deletes as a key does that deletes a character or a word, in the whole text, next to a "…" or while a word is
    /// composed; gives false for a key that the leaf's own deletion serves.
    bool deleteNextToMark(const QKeyEvent& key);
    /// Makes one edit of the leaf's that an undo takes back whole: it takes out the selection, then the part of what
    /// is left that `cut` names, with its marks for what is left of a part on either side, and enters `entered`
    /// between those. A keyboard's edit leaves the caret where the leaf's own caret would follow it to, and a key's
    /// where the leaf leaves it; an undo puts it back where it was, or after what it gives back where the edit took
    /// out a selection or was a keyboard's of what shows, and a redo where the edit left it. A deletion that goes on
    /// from the one before makes no edit of its own.
    void replace(Selection selected, const HiddenParts::Cut& cut, const HiddenParts::Entered& entered, By by,
                 bool goesOnRuns = true);
    /// The deletion that one by `by` that shortens what the "…" at `at` stands for goes on from, if any.
    const LastCut* joinsLastCut(qsizetype at, By by, bool isBack) const;
    /// Inserts what is entered where `edit` is, with its marks.
    void insert(QTextCursor& edit, const HiddenParts::Entered& entered);
    /// Enters a text in place of the selection, with a mark for what the leaf has no room for.
    void paste(const QString& text);
    /// Forgets the carets of the edits that an edit that leaves `count` edits to undo makes past redoing.
    void forgetUndoneCarets(int count);
    /// After an edit that the editor made itself.
    void keepCaretColumn();
    /// Puts the whole text of a selection that holds a mark on the clipboard, in place of the marks.
    bool copyWhole(QKeyEvent& key);
    /// What is let in of a text that is typed, pasted or composed, with its line breaks as the leaf writes them.
    QString accepted(QString text) const;
    /// The same, but for the restriction.
    QString unrestricted(QString text) const;
    QString restricted(QString text) const;
    /// Replaces the selection, or what is being composed, as the user would.
    void enter(const QString& text);
    /// Enters a key's text as a keyboard's commit.
    void enterKey(const QString& text);
    void select(qsizetype anchor, qsizetype caret);
    void commitComposition();
    /// Takes a key, or leaves it to the leaf.
    bool takeKey(QKeyEvent& key);
    /// How far along its line the leaf lays out the place `at`, and where on the line of `near` it lays out one
    /// that far along.
    qreal columnOf(qsizetype at) const;
    qsizetype placeAt(qreal column, qsizetype near) const;
    /// Where the line that the leaf lays out `at` on starts.
    qsizetype lineStartOf(qsizetype at) const;
    /// Gives false for a key that is left to the leaf.
    bool handleKey(QKeyEvent& key);
    void passFocusOn(bool forward);
    /// Scrolls a line that is longer than its box so that the caret shows.
    void followCaret();

    bool _isMultiline;
    /// What shows of a line that is longer than the box.
    QQuickItem& _viewport;
    QQuickItem& _leaf;
    QTextDocument& _document;
    mutable QString _text;
    /// Whether `_text` is still to be put together.
    mutable bool _isTextStale = false;
    /// What the leaf holds, as it writes it, and the count of its edits to undo then.
    QString _held;
    int _count = 0;
    HiddenParts _hidden;
    std::optional<Composed> _composed;
    /// The deletions that left a "…" standing for less, by the count of edits to undo after each: a run goes on from
    /// the one that the last step to undo made, also where an edit after it is undone.
    std::map<int, LastCut> _cuts;
    /// The word that the input method is composing at the caret, which the leaf shows but does not hold. The leaf
    /// would keep it in the line where it was composed, and move the caret and edit as though it were part of the
    /// text there, so it is taken off while any event is handled, and shown again at the caret after.
    QString _word;
    /// How the input method last had what is composed shown.
    QList<QInputMethodEvent::Attribute> _composedLooks;
    /// How deep the handling of events is, of which the outermost takes the word off and shows it again.
    int _handling = 0;
    /// How far along its line the caret was where a run of moves up and down began while a word is composed: the
    /// leaf, shown the word again after each, would go on from where the caret is instead.
    std::optional<qreal> _column;
    /// Where the caret goes when an edit is undone or redone that the leaf would leave it elsewhere after, by the
    /// count of edits to undo after the edit.
    std::map<int, Carets> _carets;
    bool _isSettingText = false;
    bool _isPassingOn = false;
    std::optional<TextFormat> _format;
    qreal _headroom = 0;
    qreal _scroll = 0;
    QString _restrict;
    std::list<SignalRelay> _relays;
};

}  // namespace mirea
