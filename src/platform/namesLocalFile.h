#pragma once

#include <QUrl>

namespace mirea {

/// Whether the system would take `url` for a file of this device, as it does an address without a scheme.
inline bool namesLocalFile(const QUrl& url) {
    return url.isRelative() || url.isLocalFile() || url.scheme() == "qrc";
}

}  // namespace mirea
