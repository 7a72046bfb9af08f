#pragma once

#include <QImage>
#include <QPainter>

#include <functional>
#include <string>

namespace mirea::server {

/// A colour written as 0xRRGGBB.
struct Colour : QColor {
    Colour(QRgb rgb) : QColor(rgb) {}
    Colour(const QColor& colour) : QColor(colour) {}

    Colour faded(int percent) const { return QColor(red(), green(), blue(), percent * 255 / 100); }
};

inline constexpr QRgb WHITE = 0xFFFFFF;
inline constexpr QRgb INK = 0x47403C;
inline constexpr QRgb BRAND_RED = 0xA93434;
inline constexpr QRgb BRAND_GREEN = 0xE9F6C5;

/// A picture being drawn, and the few flat shapes that every illustration is made of.
class Canvas {
public:
    explicit Canvas(QSize size);

    int width() const { return _image.width(); }
    int height() const { return _image.height(); }

    void box(const QRectF& rect, const Colour& colour, double radius = 0);
    void frame(const QRectF& rect, const Colour& colour, double thickness, double radius = 0);
    void gradient(const QRectF& rect, const Colour& from, const Colour& to, Qt::Orientation direction = Qt::Vertical);
    void disc(QPointF centre, double radius, const Colour& colour) { oval(centre, radius, radius, colour); }
    void oval(QPointF centre, double across, double down, const Colour& colour);
    void polygon(const QList<QPointF>& corners, const Colour& colour);
    void line(const QList<QPointF>& points, const Colour& colour, double thickness, Qt::PenStyle style = Qt::SolidLine);
    /// Lines that divide `rect` into equal cells.
    void grid(const QRectF& rect, int columns, int rows, const Colour& colour, double thickness);
    void text(const QRectF& rect, const std::string& text, int size, const Colour& colour,
              Qt::Alignment alignment = Qt::AlignCenter);
    /// Text on a rounded plate that fits it.
    void tag(QPointF centre, const std::string& text, int size, const Colour& colour, const Colour& plate);

    /// Runs `draw` with the origin moved and the units scaled.
    void at(QPointF origin, double scale, const std::function<void()>& draw);
    /// Runs `draw` with nothing showing outside `rect`.
    void within(const QRectF& rect, const std::function<void()>& draw);
    /// Swaps left and right for everything drawn from now on.
    void mirror();

    /// Ends the drawing.
    std::string toPng();

private:
    void fill(const QBrush& brush);
    void setTextSize(int size);

    QImage _image;
    QPainter _painter;
};

}  // namespace mirea::server
