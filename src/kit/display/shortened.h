#pragma once

#include <QString>

namespace mirea {

/// More of a text than anyone would read. Setting a megabyte of text takes minutes, so no more than this is drawn; what
/// is kept, and sent, stays whole.
constexpr qsizetype SHORTENED_LENGTH = 10'000;

/// The last place at or before `at` where `text` may be cut: between two characters as the user sees them, so that no
/// flag, accented letter, joined emoji, pair of halves or "\r\n" is split.
qsizetype graphemeCut(QStringView text, qsizetype at);

/// What is drawn of a text: all of it, or its beginning ending in "…".
QString shortened(const QString& text);

}  // namespace mirea
