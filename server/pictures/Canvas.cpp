/*
 * Draws flat shapes and text with a `QPainter` on an image in memory and turns the result into a
 * PNG. The painter's pen, brush and font carry over from one call to the next, so shapes set what
 * they need before drawing. Moves, clips and flips last until the enclosing `at` or `within` ends.
 * `toPng` comes last, as it closes the painter.
 */
#include "pictures/Canvas.h"

#include <QBuffer>

namespace mirea::server {

Canvas::Canvas(QSize size) : _image(size, QImage::Format_RGB32) {
    // A new `QImage` has uninitialised pixels, so it is filled before anything is drawn.
    _image.fill(Qt::white);
    _painter.begin(&_image);
    _painter.setRenderHint(QPainter::Antialiasing);
}

void Canvas::box(const QRectF& rect, const Colour& colour, double radius) {
    fill(colour);
    _painter.drawRoundedRect(rect, radius, radius);
}

void Canvas::frame(const QRectF& rect, const Colour& colour, double thickness, double radius) {
    // The mitre join keeps the corners of a frame sharp when the radius is 0.
    _painter.setPen(QPen(colour, thickness, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    _painter.setBrush(Qt::NoBrush);
    _painter.drawRoundedRect(rect, radius, radius);
}

void Canvas::gradient(const QRectF& rect, const Colour& from, const Colour& to, Qt::Orientation direction) {
    QLinearGradient gradient(rect.topLeft(), direction == Qt::Vertical ? rect.bottomLeft() : rect.topRight());
    gradient.setStops({{0, from}, {1, to}});
    _painter.fillRect(rect, gradient);
}

// `across` and `down` are radii: 40 and 20 give an oval 80 wide and 40 high.
void Canvas::oval(QPointF centre, double across, double down, const Colour& colour) {
    fill(colour);
    _painter.drawEllipse(centre, across, down);
}

void Canvas::polygon(const QList<QPointF>& corners, const Colour& colour) {
    fill(colour);
    _painter.drawPolygon(corners);
}

void Canvas::line(const QList<QPointF>& points, const Colour& colour, double thickness, Qt::PenStyle style) {
    // Round caps would lengthen each dash by the thickness of the line and eat into the gaps.
    _painter.setPen(QPen(colour, thickness, style, style == Qt::DashLine ? Qt::FlatCap : Qt::RoundCap, Qt::RoundJoin));
    _painter.drawPolyline(points);
}

void Canvas::grid(const QRectF& rect, int columns, int rows, const Colour& colour, double thickness) {
    // Starts at 1 and stops short of `columns`, so the outer edges get no line. Two columns and
    // one row give a single upright line in the middle.
    for (int column = 1; column < columns; ++column) {
        box({rect.x() + rect.width() * column / columns - thickness / 2, rect.y(), thickness, rect.height()}, colour);
    }
    for (int row = 1; row < rows; ++row) {
        box({rect.x(), rect.y() + rect.height() * row / rows - thickness / 2, rect.width(), thickness}, colour);
    }
}

void Canvas::text(const QRectF& rect, const std::string& text, int size, const Colour& colour,
                  Qt::Alignment alignment) {
    setTextSize(size);
    _painter.setPen(colour);
    _painter.drawText(rect, static_cast<int>(alignment) | Qt::TextDontClip, QString::fromStdString(text));
}

void Canvas::tag(QPointF centre, const std::string& text, int size, const Colour& colour, const Colour& plate) {
    // The font has to be set before the width is measured. At size 20 the plate is 24 wider than
    // the text and 34 high.
    setTextSize(size);
    QRectF rect(0, 0, _painter.fontMetrics().horizontalAdvance(QString::fromStdString(text)) + size * 1.2, size * 1.7);
    rect.moveCenter(centre);
    box(rect, plate, rect.height() / 2);
    this->text(rect.translated(0, -size * 0.05), text, size, colour);
}

void Canvas::at(QPointF origin, double scale, const std::function<void()>& draw) {
    _painter.save();
    _painter.translate(origin);
    _painter.scale(scale, scale);
    draw();
    _painter.restore();
}

void Canvas::within(const QRectF& rect, const std::function<void()>& draw) {
    _painter.save();
    // Intersecting keeps a nested clip inside the outer one.
    _painter.setClipRect(rect, Qt::IntersectClip);
    draw();
    _painter.restore();
}

// Maps x to width − x: on a canvas 800 wide, 100 lands at 700. Text drawn afterwards is reversed
// too, and a second call undoes the first.
void Canvas::mirror() {
    _painter.translate(width(), 0);
    _painter.scale(-1, 1);
}

std::string Canvas::toPng() {
    // For PNG a higher quality means lighter, quicker compression.
    constexpr int quality = 80;
    _painter.end();
    QBuffer buffer;
    _image.save(&buffer, "PNG", quality);
    return buffer.data().toStdString();
}

void Canvas::fill(const QBrush& brush) {
    _painter.setPen(Qt::NoPen);
    _painter.setBrush(brush);
}

void Canvas::setTextSize(int size) {
    // The point size is left unset with -1, because the size is given in pixels and so does not
    // vary with the screen's resolution.
    QFont font(QStringLiteral("Noto Sans CJK JP"), -1, QFont::Bold);
    font.setPixelSize(size);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    _painter.setFont(font);
}

}  // namespace mirea::server
