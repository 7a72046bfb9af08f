#pragma once

#include <QRegularExpression>

namespace mirea {

/// Finds the web addresses in a text.
struct CheckUrlUtil {
    /// Matches one http, https or ftp address, as far as it goes.
    static const QRegularExpression& addressPattern();
    /// Turns each address into an underlined link in simple HTML. Nothing is escaped.
    static QString CheckUrlLink(QString text);
};

}  // namespace mirea
