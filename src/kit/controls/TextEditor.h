#pragma once

#include <list>

#include "kit/controls/Control.h"
#include "kit/display/SignalRelay.h"
#include "kit/style/TextFormat.h"

namespace mirea {

/// The part of a text input in which the text is edited, on Qt Quick's TextInput or TextEdit. It raises CHANGE for
/// what the user does to the text, and for nothing else.
class TextEditor : public Control {
public:
    static constexpr std::string_view FOCUS_CHANGE = "focus_change";
    /// The user moved the caret, or changed what is being composed at it.
    static constexpr std::string_view CARET_CHANGE = "caret_change";

    explicit TextEditor(bool isMultiline);

    /// Without what is still being composed.
    const QString& text() const { return _text; }
    /// The same, but as the leaf keeps it: a multi-line one writes every line break as "\n".
    QString heldText() const { return leafText(); }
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
    QString composedText() const { return _leaf.property("preeditText").toString(); }
    QString leafText() const;
    void leafTextChanged();
    /// What is let in of a text that is typed, pasted or composed.
    QString accepted(QString text) const;
    /// Replaces the selection, or what is being composed, as the user would.
    void enter(const QString& text);
    void commitComposition();
    /// Gives false for a key that is left to the leaf.
    bool handleKey(const QKeyEvent& key);
    void passFocusOn(bool forward);

    bool _isMultiline;
    QQuickItem& _leaf;
    QString _text;
    bool _isSettingText = false;
    std::optional<TextFormat> _format;
    qreal _headroom = 0;
    QString _restrict;
    std::list<SignalRelay> _relays;
};

}  // namespace mirea
