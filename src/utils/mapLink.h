#pragma once

#include <QUrl>

namespace mirea {

/// The page of a map service, whose address ends in "/", that shows `address`.
inline QUrl mapLink(const QString& service, const QString& address) {
    return service + "maps?q=" + QUrl::toPercentEncoding(address);
}

}  // namespace mirea
