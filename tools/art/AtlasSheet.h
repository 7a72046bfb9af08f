// Packs named pictures into one sheet and writes it with its XML index.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include <vector>

namespace mirea {

class AtlasSheet {
public:
    struct Picture {
        QString name;
        QImage image;
    };

    explicit AtlasSheet(std::vector<Picture> pictures);

    /// Writes `basePath`.png and `basePath`.xml.
    void save(const QString& basePath) const;

private:
    /// The place of each picture, in the order of `_pictures`, on a sheet no wider than `width`.
    std::vector<QRect> pack(int width) const;
    QImage sheet() const;
    QByteArray index(const QString& imagePath) const;

    std::vector<Picture> _pictures;
    std::vector<QRect> _places;
};

}  // namespace mirea
