#pragma once

#include <QQuickPaintedItem>

namespace mirea {

/// The bar under the splash picture. It is sized in the window's pixels, since it is not on the stage.
class ProgressBar : public QQuickPaintedItem {
public:
    ProgressBar(int width, int height);

    double ratio() const { return _ratio; }
    /// Clamped to 0..1. What is not a number shows no fill.
    void setRatio(double ratio);

    void paint(QPainter* painter) override;

private:
    double _ratio = 0;
};

}  // namespace mirea
