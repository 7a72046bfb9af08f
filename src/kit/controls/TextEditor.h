#pragma once

#include <list>

#include "kit/controls/Control.h"
#include "kit/controls/HiddenParts.h"
#include "kit/display/SignalRelay.h"
#include "kit/style/TextFormat.h"

class QTextDocument;

namespace mirea {

/// The part of a text input in which the text is edited, on Qt Quick's TextInput or TextEdit. It raises CHANGE for
/// what the user does to the text, and for nothing else.
///
/// Of a text of runaway length the leaf holds the beginning, and a "…" for the rest, as it would take a frame or more
/// for every key otherwise. The user edits it as a whole text in which that mark is one character (HiddenParts).
class TextEditor : public Control {
public:
    static constexpr std::string_view FOCUS_CHANGE = "focus_change";
    /// The user moved the caret, or changed what is being composed at it.
    static constexpr std::string_view CARET_CHANGE = "caret_change";
    /// Of a longer text that is set, the leaf shows this many characters before its mark.
    static constexpr qsizetype SHOWN_LENGTH = 1'000;
    /// What the leaf holds at most, its marks too, of what is set and pasted. What the user types key by key, or
    /// composes, is entered whole.
    static constexpr qsizetype ROOM = 1'500;
    /// What a paste enters at least, with a mark for the rest, however full the leaf.
    static constexpr qsizetype LEAST_PASTED = 100;

    explicit TextEditor(bool isMultiline);

    /// The whole text, without what is still being composed. A multi-line leaf writes the line breaks that the user
    /// edits as "\n". Of a runaway text it is put together when it is asked for, not at every key.
    const QString& text() const;
    bool isEmpty() const { return _held.isEmpty(); }
    /// Drops what is being composed.
    void setText(const QString& text);
    bool isComposing() const { return !composedText().isEmpty(); }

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
    enum class Step { Edit, Undo, Redo };
    struct Selection {
        qsizetype start;
        qsizetype end;
    };

    QString composedText() const { return _leaf.property("preeditText").toString(); }
    QString leafText() const;
    /// The multi-line leaf's.
    const QTextDocument& document() const;
    Selection selection() const;
    HiddenParts::History history() const;
    void leafTextChanged();
    /// Lets the leaf take an event of the user's, and follows what it makes of the text. `entered` is the text that the
    /// event enters, which `fit` gave `part`.
    bool passOn(QEvent& event, Step step, const QString& entered = {}, const std::optional<QString>& part = {});
    /// Follows a change of the leaf's text, which an event made that came after `before`, if it is known.
    void follow(std::optional<Selection> before, Step step, const QString& entered, const std::optional<QString>& part);
    /// Enters a text in place of the selection, with a mark for what the leaf has no room for.
    void paste(const QString& text);
    /// Puts the whole text of a selection that holds a mark on the clipboard, in place of the marks.
    bool copyWhole(QKeyEvent& key);
    /// What is let in of a text that is typed, pasted or composed.
    QString accepted(QString text) const;
    /// Replaces the selection, or what is being composed, as the user would.
    void enter(const QString& text);
    void commitComposition();
    /// Gives false for a key that is left to the leaf.
    bool handleKey(QKeyEvent& key);
    void passFocusOn(bool forward);

    bool _isMultiline;
    QQuickItem& _leaf;
    mutable QString _text;
    /// Whether `_text` is still to be put together.
    mutable bool _isTextStale = false;
    /// What the leaf holds, as it writes it.
    QString _held;
    HiddenParts _hidden;
    bool _isSettingText = false;
    bool _isPassingOn = false;
    std::optional<TextFormat> _format;
    qreal _headroom = 0;
    QString _restrict;
    std::list<SignalRelay> _relays;
};

}  // namespace mirea
