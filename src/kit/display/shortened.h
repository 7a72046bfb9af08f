#pragma once

#include <QString>

namespace mirea {

/// More of a text than anyone would read. Setting a megabyte of text takes minutes, so no more than this is drawn; what
/// is kept, and sent, stays whole.
constexpr qsizetype SHORTENED_LENGTH = 10'000;

/// What is drawn of a text: all of it, or its beginning ending in "…".
inline QString shortened(const QString& text) {
    return text.size() > SHORTENED_LENGTH ? text.left(SHORTENED_LENGTH) + "…" : text;
}

}  // namespace mirea
