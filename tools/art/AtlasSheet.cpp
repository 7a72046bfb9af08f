/*
 * Sorts the pictures by size, lays them out at a series of trial widths and keeps the layout with
 * the smallest area. The constructor does all the packing, so saving only draws and describes the
 * result. Drawing and index both pair `_pictures` with `_places` by position, so the pictures must
 * be sorted before they are packed and not reordered afterwards.
 */
#include "art/AtlasSheet.h"

#include <QFileInfo>
#include <QPainter>
#include <QXmlStreamWriter>

#include <algorithm>
#include <functional>
#include <limits>
#include <numeric>

#include "art/Studio.h"
#include "art/files.h"

namespace mirea {
namespace {

// One stage unit, so that every picture starts on a whole unit.
constexpr int GAP = DENSITY;
// The largest texture that every phone's GPU takes.
constexpr int MAX_SIDE = 2048;

// Uniting with the null QRect() leaves the other rectangle unchanged, and no places at all give 0
// x 0.
QSize extent(const std::vector<QRect>& places) {
    return std::accumulate(places.begin(), places.end(), QRect(), std::bit_or()).size();
}

/// The topmost, then leftmost, free place that touches the edge of the sheet or of the places taken.
QRect freePlace(QSize size, const std::vector<QRect>& taken, int width) {
    // Candidate edges are the sheet's own and those one GAP past each taken place: a picture 10
    // wide at x = 0 offers left = 12.
    std::vector<int> lefts{0};
    std::vector<int> tops{0};
    for (const QRect& place : taken) {
        lefts.push_back(place.x() + place.width() + GAP);
        tops.push_back(place.y() + place.height() + GAP);
    }
    std::ranges::sort(lefts);
    std::ranges::sort(tops);
    for (const int top : tops) {
        for (const int left : lefts) {
            const QRect place({left, top}, size);
            const QRect withGap = place.adjusted(-GAP, -GAP, GAP, GAP);
            const auto collides = [&](const QRect& other) { return other.intersects(withGap); };
            if (place.right() < width && std::ranges::none_of(taken, collides)) return place;
        }
    }
    // The lowest candidate top lies clear of everything taken, so only a picture wider than
    // `width` gets here.
    return {{0, tops.back()}, size};
}

}  // namespace

AtlasSheet::AtlasSheet(std::vector<Picture> pictures) : _pictures(std::move(pictures)) {
    // Large pictures go first, while small ones can still fill the spaces left between them. The
    // sort is stable, so pictures of equal size keep the caller's order.
    std::ranges::stable_sort(_pictures, std::greater(),
                             [](const Picture& picture) { return picture.image.sizeInBytes(); });
    constexpr int WIDTH_STEP = 32;
    int smallestArea = std::numeric_limits<int>::max();
    for (int width = WIDTH_STEP; width <= MAX_SIDE; width += WIDTH_STEP) {
        auto places = pack(width);
        const QSize size = extent(places);
        const int area = size.width() * size.height();
        // Between equal areas the narrower trial wins, as it came first. If no width fits,
        // `_places` stays empty, which save() reports.
        if (std::max(size.width(), size.height()) > MAX_SIDE || area >= smallestArea) continue;
        smallestArea = area;
        _places = std::move(places);
    }
}

void AtlasSheet::save(const QString& basePath) const {
    const QString imagePath = basePath + ".png";
    if (_places.empty()) failOn(imagePath, "has no pictures, or more than fit on one sheet");
    writePng(imagePath, sheet());
    // The index names the image without its folder, as the two files are written side by side.
    writeFile(basePath + ".xml", index(QFileInfo(imagePath).fileName()));
}

std::vector<QRect> AtlasSheet::pack(int width) const {
    std::vector<QRect> places;
    for (const Picture& picture : _pictures) {
        places.push_back(freePlace(picture.image.size(), places, width));
    }
    return places;
}

QImage AtlasSheet::sheet() const {
    QImage image(extent(_places), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    for (size_t i = 0; i < _pictures.size(); ++i) {
        painter.drawImage(_places[i].topLeft(), _pictures[i].image);
    }
    return image;
}

QByteArray AtlasSheet::index(const QString& imagePath) const {
    QByteArray xml;
    QXmlStreamWriter out(&xml);
    out.setAutoFormatting(true);
    out.writeStartDocument();
    out.writeStartElement("TextureAtlas");
    out.writeAttribute("imagePath", imagePath);
    out.writeAttribute("density", QString::number(DENSITY));
    for (size_t i = 0; i < _pictures.size(); ++i) {
        out.writeEmptyElement("SubTexture");
        out.writeAttribute("name", _pictures[i].name);
        out.writeAttribute("x", QString::number(_places[i].x()));
        out.writeAttribute("y", QString::number(_places[i].y()));
        out.writeAttribute("width", QString::number(_places[i].width()));
        out.writeAttribute("height", QString::number(_places[i].height()));
    }
    out.writeEndDocument();
    return xml;
}

}  // namespace mirea
