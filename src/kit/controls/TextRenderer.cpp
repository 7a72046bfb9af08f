#include "kit/controls/TextRenderer.h"

#include <QTextOption>

#include <cmath>

#include "kit/display/Leaf.h"

namespace mirea {

TextRenderer::TextRenderer()
    : _leaf(createLeaf(
          *this, "Text { textFormat: Text.PlainText; lineHeightMode: Text.FixedHeight; elide: Text.ElideRight }")) {
    // The item looks for links under every press unless it is told not to.
    _leaf.setAcceptedMouseButtons(Qt::NoButton);
}

bool TextRenderer::isTruncated() const {
    return _leaf.property("truncated").toBool();
}

void TextRenderer::commit() {
    _leaf.setProperty("wrapMode", _wraps ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    if (_setFormat == _format && _setText == _text) return;
    // Each change makes the leaf set its whole text again, so it is emptied while its properties change.
    _leaf.setProperty("text", QString());
    _leaf.resetWidth();
    if (_setFormat != _format) {
        const QFont font = Fonts::font(_format.font, _format.size);
        _headroom = Fonts::headroom(font);
        _leaf.setProperty("font", font);
        _leaf.setProperty("color", _format.color);
        _leaf.setProperty("lineHeight", _format.linePitch());
        _leaf.setProperty("horizontalAlignment", _format.horizontalAlignment());
    }
    _leaf.setProperty("text", leafText());
    _naturalWidth = std::ceil(_leaf.implicitWidth());
    _setText = _text;
    _setFormat = _format;
}

qreal TextRenderer::contentHeight(qreal width) {
    if (_wraps) limitWidth(width);
    return textHeight();
}

void TextRenderer::layOut() {
    const QRectF room = contentRect();
    limitWidth(room.width());
    const qreal x = alignedOffset(_format.align, std::min(_leaf.width(), room.width()), room.width());
    _leaf.setPosition({room.x() + std::round(x), room.y() - _headroom});
}

void TextRenderer::limitWidth(qreal width) {
    // A text that fits, as most do, keeps the lines that it was measured with.
    if (_naturalWidth <= width && _leaf.width() + 1 > _naturalWidth && _leaf.width() <= width) return;
    _leaf.setProperty("maximumLineCount", _maxLines);
    _leaf.setWidth(std::min(width, _naturalWidth));
}

qreal TextRenderer::textHeight() const {
    const int lines = _text.isEmpty() ? 1 : std::max(1, _leaf.property("lineCount").toInt());
    return _format.size + (lines - 1) * _format.linePitch();
}

}  // namespace mirea
