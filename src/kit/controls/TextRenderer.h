#pragma once

#include "kit/controls/Control.h"
#include "kit/display/shortened.h"
#include "kit/style/TextFormat.h"

namespace mirea {

/// Sets one text. Every text on the stage, but those being edited, is drawn by one of these. A line that does not
/// wrap and does not fit ends in "…", and so does a text of runaway length.
class TextRenderer : public Control {
public:
    TextRenderer();

    const QString& text() const { return _text; }
    void setText(const QString& text) { assign(_text, text); }
    const TextFormat& format() const { return _format; }
    void setFormat(const TextFormat& format) { assign(_format, format); }
    void setWordWrap(bool wrap) { assign(_wraps, wrap); }
    /// A wrapping text that needs more lines ends in "…".
    void setMaxLines(int lines) { assign(_maxLines, lines); }

    /// Whether some of the text was left out for want of room.
    bool isTruncated() const;

protected:
    std::type_index styleKind() const override { return typeid(TextRenderer); }
    void commit() override;
    qreal contentWidth() override { return _naturalWidth; }
    qreal contentHeight(qreal width) override;
    void layOut() override;

    /// Qt Quick's Text item.
    QQuickItem& leaf() const { return _leaf; }
    /// What the leaf is given to show: the text, or as much of a runaway one as is drawn.
    virtual QString leafText() const { return shortened(_text); }

private:
    void limitWidth(qreal width);
    qreal textHeight() const;

    QQuickItem& _leaf;
    QString _text;
    TextFormat _format;
    bool _wraps = false;
    int _maxLines = std::numeric_limits<int>::max();

    QString _setText;
    std::optional<TextFormat> _setFormat;
    qreal _naturalWidth = 0;
    qreal _headroom = 0;
};

}  // namespace mirea
