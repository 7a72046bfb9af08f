#pragma once

#include "Random.h"
#include "pictures/Canvas.h"
#include "sample/Estate.h"

namespace mirea::server {

/// Draws what stands in the open air, all in the light of one season. Things are placed by the middle of their foot.
class Outdoors {
public:
    enum class Season { Spring, Summer, Autumn, Morning, Sunset, Night };

    Outdoors(Canvas& canvas, Season season, int seed);
    /// Any season by daylight.
    Outdoors(Canvas& canvas, int seed);

    /// Sky, hills and a distant town, which stands on the lower edge of `area`.
    void backdrop(const QRectF& area);
    void sky(const QRectF& area);
    void lawn(const QRectF& area);
    /// A building of the estate, as large as fits into `room`; its gable carries `number` unless that is 0.
    void building(QPointF foot, QSizeF room, const Estate& estate, int number = 0);
    void tree(QPointF foot, double scale);
    void hedge(double left, double right, double y);
    void person(QPointF foot, double scale);
    void streetLamp(QPointF foot);
    void bench(QPointF foot);
    void playground(QPointF foot);
    void boat(QPointF foot, double scale);

private:
    struct Light {
        QRgb zenith, horizon, distance, grass, leaves, glass;
    };
    struct Paint {
        QRgb wall, accent;
    };

    void cloud(QPointF centre, double scale);
    void flat(QPointF corner, const Paint& paint, bool mansion, bool accented);
    void gable(const QRectF& wall, const Paint& paint, int number);

    Canvas& _canvas;
    Random _random;
    Season _season;
    Light _light;
};

}  // namespace mirea::server
