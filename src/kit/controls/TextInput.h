#pragma once

#include "kit/controls/Image.h"
#include "kit/controls/ScrollContainer.h"
#include "kit/controls/TextEditor.h"
#include "kit/controls/TextRenderer.h"
#include "kit/style/PerState.h"

namespace mirea {

/// A box in which the user enters one line of text or, if its look says so, several. A tap on it gives it the focus,
/// and a tap anywhere else takes that away. Every change of the text, also one made by code, raises CHANGE.
///
/// Of a text of runaway length the box shows the beginning, and a "…" in place of the rest (TextEditor).
class TextInput : public Control {
public:
    static constexpr std::string_view STYLE_SEARCH = "kit-search-text-input";

    explicit TextInput(QString text = {});

    /// Exactly what was set or typed.
    const QString& text() const { return _editor ? _editor->text() : _text; }
    /// Takes any text, whatever the restriction.
    void setText(const QString& text);
    /// The characters that the user may enter, such as "0-9"; "" for any.
    void setRestrict(const QString& characters) { assign(_restrict, characters); }
    void setEditable(bool editable) { assign(_isEditable, editable); }
    /// Lines that a fixed height has no room for scroll inside it.
    void setMultiline(bool multiline);
    /// Shown while there is no text.
    void setPrompt(const QString& prompt) { assign(_prompt, prompt); }

    void setSkins(const PerState<Skin>& skins) { assign(_skins, skins); }
    void setIcons(const PerState<Skin>& icons) { assign(_icons, icons); }
    /// Between the icon and the text.
    void setGap(qreal gap) { assign(_gap, gap); }
    void setFormat(const TextFormat& format) { setFormats({.up = format}); }
    void setFormats(const PerState<TextFormat>& formats) { assign(_formats, formats); }
    void setPromptFormats(const PerState<TextFormat>& formats) { assign(_promptFormats, formats); }

    bool isFocused() const { return _editor && _editor->isFocused(); }
    ControlState currentState() const;

protected:
    std::type_index styleKind() const override { return typeid(TextInput); }
    void commit() override;
    qreal contentWidth() override { return iconRoom(); }
    qreal contentHeight(qreal width) override;
    void layOut() override;
    void touchHandler(const Touch& touch) override;
    /// Watches the window for a tap elsewhere, while the input has the focus.
    bool eventFilter(QObject* watched, QEvent* event) override;

    /// What holds the editor of a multi-line input; else null.
    ScrollContainer* scroller() const { return _scroller; }

private:
    void createEditor();
    void editorChanged();
    void commitIcon();
    void commitPrompt();
    qreal iconRoom() const { return _icon ? _icon->preferredWidth() + _gap : 0; }
    void focusChanged();
    void caretChanged();
    void reveal();

    /// The text until the editor is made, which then holds it.
    QString _text;
    QString _restrict;
    QString _prompt;
    bool _isEditable = true;
    PerState<Skin> _skins;
    PerState<Skin> _icons;
    qreal _gap = 0;
    PerState<TextFormat> _formats;
    PerState<TextFormat> _promptFormats;

    ScrollContainer* _scroller = nullptr;
    TextEditor* _editor = nullptr;
    Image* _icon = nullptr;
    TextRenderer* _promptRenderer = nullptr;
};

}  // namespace mirea
