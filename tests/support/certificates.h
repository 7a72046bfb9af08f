#pragma once

#include <QSslConfiguration>

namespace mirea {

/// A server's TLS settings with a new self-signed certificate for an IP address.
QSslConfiguration selfSignedFor(const QString& address);

/// Makes this process trust the certificate of `tls`, and gives `tls`.
QSslConfiguration trusted(const QSslConfiguration& tls);

}  // namespace mirea
