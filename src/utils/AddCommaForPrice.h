#pragma once

#include <QString>

namespace mirea {

/// Writes prices with thousands commas.
struct AddCommaForPrice {
    /// Groups every run of ASCII digits in `text`, and changes nothing else.
    static QString addComma(const QString& text);
};

}  // namespace mirea
