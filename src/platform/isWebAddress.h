#pragma once

#include <QUrl>

namespace mirea {

/// Whether `url` names a host over http or https.
inline bool isWebAddress(const QUrl& url) {
    return url.isValid() && (url.scheme() == "http" || url.scheme() == "https") && !url.host().isEmpty();
}

}  // namespace mirea
