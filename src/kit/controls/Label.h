#pragma once

#include "kit/controls/TextRenderer.h"
#include "kit/style/PerState.h"

namespace mirea {

/// A text with a look: a format, padding and a background. The text is never read as mark-up unless the look gives
/// the label an HTML renderer.
class Label : public Control {
public:
    static constexpr std::string_view STYLE_HEADING = "kit-heading-label";
    static constexpr std::string_view STYLE_DETAIL = "kit-detail-label";

    explicit Label(QString text = {}) : _text(std::move(text)) {}

    const QString& text() const { return _text; }
    void setText(const QString& text) { assign(_text, text); }
    const TextFormat& format() const { return _formats.up; }
    void setFormat(const TextFormat& format) { setFormats({.up = format}); }
    void setFormats(const PerState<TextFormat>& formats) { assign(_formats, formats); }
    void setWordWrap(bool wrap) { assign(_wraps, wrap); }
    /// Draws the text with `renderer` in place of the plain one.
    void setTextRenderer(std::unique_ptr<TextRenderer> renderer);

protected:
    std::type_index styleKind() const override { return typeid(Label); }
    void commit() override;
    qreal contentWidth() override { return _renderer->preferredWidth(); }
    qreal contentHeight(qreal width) override { return _renderer->heightForWidth(width); }
    void layOut() override { _renderer->place(contentRect()); }

private:
    QString _text;
    PerState<TextFormat> _formats;
    bool _wraps = false;
    TextRenderer* _renderer = nullptr;
};

}  // namespace mirea
