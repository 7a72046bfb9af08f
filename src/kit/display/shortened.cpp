#include "kit/display/shortened.h"

#include <QTextBoundaryFinder>

namespace mirea {
namespace {

/// What is read past a cut to tell whether it splits a character. A character as the user sees it may run on for
/// longer (a base with a hundred marks); this only has to see whether the one after the cut joins the one before it.
constexpr qsizetype LOOKAHEAD = 8;

}  // namespace

qsizetype graphemeCut(QStringView text, qsizetype at) {
    if (at <= 0) return 0;
    if (at >= text.size()) return text.size();
    // The finder reads all that it is given, so it is given the beginning up to a little past the cut.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.first(std::min(text.size(), at + LOOKAHEAD)));
    finder.setPosition(at);
    const qsizetype cut = finder.isAtBoundary() ? at : std::max<qsizetype>(finder.toPreviousBoundary(), 0);
    // The finder sees a boundary between the halves of a pair after some letters, such as "ष" before an emoji.
    const bool splitsPair = cut > 0 && text[cut - 1].isHighSurrogate() && text[cut].isLowSurrogate();
    return splitsPair ? cut - 1 : cut;
}

QString shortened(const QString& text) {
    return text.size() > SHORTENED_LENGTH ? text.left(graphemeCut(text, SHORTENED_LENGTH)) + "…" : text;
}

}  // namespace mirea
