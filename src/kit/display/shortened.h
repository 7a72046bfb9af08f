#pragma once

#include <QString>

namespace mirea {

/// A text, ending in "…" if it is far longer than anyone would read. Setting a megabyte of text takes minutes.
inline QString shortened(const QString& text) {
    constexpr qsizetype MAX_LENGTH = 10'000;
    return text.size() > MAX_LENGTH ? text.left(MAX_LENGTH) + "…" : text;
}

}  // namespace mirea
