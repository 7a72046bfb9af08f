#pragma once

#include <QImage>

namespace mirea {

/// A picture from the web, reduced for the place where it shows.
struct Picture {
    QImage image{};
    /// In pixels, before it was reduced.
    QSize fullSize{};
};

/// Decodes a picture file, no larger than fits in `box`. Gives a null image for a file that is broken, is not one of
/// the web's raster formats, or claims more pixels than any photograph has. Safe on any thread.
Picture decodePicture(QByteArray file, QSize box);

}  // namespace mirea
