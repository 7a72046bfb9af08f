#pragma once

#include <QString>

#include <ostream>

#include "platform/Record.h"

// Lets GoogleTest print texts and records readably when an expectation fails.

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace mirea {

inline void PrintTo(const Value& value, std::ostream* out) {
    *out << (value.isAbsent() ? "absent" : value.isNull() ? "null" : '"' + value.text().toStdString() + '"');
}

inline void PrintTo(const Record& record, std::ostream* out) {
    *out << '{';
    for (const auto& [key, value] : record) {
        *out << ' ' << key << '=';
        PrintTo(value, out);
    }
    *out << " }";
}

}  // namespace mirea
