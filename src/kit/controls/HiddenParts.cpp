#include "kit/controls/HiddenParts.h"

#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

#include "kit/display/shortened.h"

namespace mirea {
namespace {

/// A mark's format names its part by the type of an object, which the editor never gives a character that is typed
/// next to it, as it does the rest of a format.
constexpr int FIRST_PART = QTextFormat::UserObject;

bool isLineBreak(QChar c) {
    return c == '\n' || c == '\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

/// What ends a paragraph, where a key that deletes words stops.
bool endsParagraph(QChar c) {
    return c == '\n' || c == '\r' || c == QChar::ParagraphSeparator;
}

bool isSpaceInParagraph(QChar c) {
    return c.isSpace() && !endsParagraph(c);
}

/// The characters at which the editor's word keys stop besides spaces.
bool separatesWords(QChar c) {
    static constexpr QStringView SEPARATORS = u".,?!@#$:;-<>[](){}=/+%&^*'\"`~|\\";
    return SEPARATORS.contains(c);
}

/// Where a key that deletes a word back from the end of `text` stops, as the editor's own does: over the spaces,
/// then over a run of separators or of other characters, but at the start of a paragraph it takes its line break.
qsizetype wordStartBefore(QStringView text) {
    qsizetype at = text.size();
    if (text.endsWith(u"\r\n")) return at - 2;
    if (at > 0 && endsParagraph(text[at - 1])) return at - 1;
    while (at > 0 && isSpaceInParagraph(text[at - 1]))
        --at;
    if (at > 0 && separatesWords(text[at - 1])) {
        while (at > 0 && separatesWords(text[at - 1]))
            --at;
    } else {
        while (at > 0 && !text[at - 1].isSpace() && !separatesWords(text[at - 1]))
            --at;
    }
    return at;
}

/// Where a key that deletes a word forward from the start of `text` stops, as the editor's own does.
qsizetype wordEndAfter(QStringView text) {
    const qsizetype length = text.size();
    if (text.startsWith(u"\r\n")) return 2;
    if (length > 0 && endsParagraph(text[0])) return 1;
    qsizetype at = 0;
    if (length > 0 && separatesWords(text[0])) {
        while (at < length && separatesWords(text[at]))
            ++at;
    } else {
        while (at < length && !text[at].isSpace() && !separatesWords(text[at]))
            ++at;
    }
    while (at < length && isSpaceInParagraph(text[at]))
        ++at;
    return at;
}

/// Backspace takes one character as it is written, a pair of halves or a line break whole.
qsizetype lastCharacterStart(QStringView text) {
    const qsizetype last = text.size() - 1;
    const bool isPair = last > 0 && ((text[last].isLowSurrogate() && text[last - 1].isHighSurrogate()) ||
                                     (text[last] == '\n' && text[last - 1] == '\r'));
    return isPair ? last - 1 : last;
}

bool splitsPair(QStringView text, qsizetype at) {
    return at > 0 && at < text.size() && text[at - 1].isHighSurrogate() && text[at].isLowSurrogate();
}

/// Where the character as the user sees it ends that starts at `at` in `text`, or that `at` is inside of, judged
/// with what comes before it. It ends after a pair of halves whole, whatever the boundary finder makes of it.
qsizetype graphemeEnd(QStringView text, qsizetype at) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(at);
    qsizetype end = finder.toNextBoundary();
    if (end <= at) end = std::min(at + 1, text.size());
    return splitsPair(text, end) ? end + 1 : end;
}

bool isOneCharacter(QStringView part) {
    return part.size() <= 1 || graphemeEnd(part.first(std::min<qsizetype>(part.size(), 64)), 0) == part.size();
}

bool isElastic(const HiddenParts::Part& part) {
    return part.shown() == HiddenParts::MARK && !isOneCharacter(part.text());
}

/// A place in what the editor holds between two characters of the whole text: before the character `index`, and
/// `into` characters into what it stands for.
struct Place {
    qsizetype index;
    qsizetype into = 0;
};

/// Walks what the editor holds one character of the whole text at a time, as a keyboard counts them: in one line a
/// line break is one, written as it may be.
class UnitWalker {
public:
    UnitWalker(const HiddenParts::Shown& shown, bool isMultiline) : _shown(shown), _isMultiline(isMultiline) {}

    /// Whether it has passed into or over a "…" that stands for more than one code unit.
    bool hasMetElasticMark() const { return _hasMet; }

    /// The place `count` characters before or after `from`, or null past either end of the text, in which case
    /// what it has met is as it was before.
    std::optional<Place> moved(Place from, qsizetype count) {
        const bool hadMet = _hasMet;
        for (; count != 0; count += count < 0 ? 1 : -1) {
            if (!(count < 0 ? back(from) : forward(from))) {
                _hasMet = hadMet;
                return std::nullopt;
            }
        }
        return from;
    }

    const HiddenParts::Part* partAt(qsizetype index) const {
        const auto mark = std::ranges::lower_bound(_shown.marks, index, {}, &HiddenParts::Placed::at);
        return mark != _shown.marks.end() && mark->at == index ? &mark->part : nullptr;
    }

private:
    /// The part of a "…" at `index` that is walked over character by character, which it then has met; else null.
    const HiddenParts::Part* meetPartAt(qsizetype index) {
        const HiddenParts::Part* part = partAt(index);
        if (!part || part->shown() != HiddenParts::MARK || part->size() <= 1) return nullptr;
        _hasMet = true;
        return part;
    }

    bool back(Place& place) {
        if (place.into == 0) {
            if (place.index == 0) return false;
            --place.index;
            const HiddenParts::Part* part = meetPartAt(place.index);
            if (!part) return true;
            place.into = part->size();
        }
        const QStringView text = partAt(place.index)->text();
        place.into -= !_isMultiline && place.into >= 2 && text.sliced(place.into - 2, 2) == u"\r\n" ? 2 : 1;
        return true;
    }
    bool forward(Place& place) {
        if (place.index == _shown.text.size()) return false;
        const HiddenParts::Part* part = meetPartAt(place.index);
        if (!part) {
            ++place.index;
            return true;
        }
        const QStringView text = part->text();
        place.into += !_isMultiline && text.sliced(place.into).startsWith(u"\r\n") ? 2 : 1;
        if (place.into == part->size()) place = {place.index + 1};
        return true;
    }

    const HiddenParts::Shown& _shown;
    bool _isMultiline;
    bool _hasMet = false;
};

}  // namespace

HiddenParts::Shown HiddenParts::Shown::without(qsizetype start, qsizetype end) const {
    if (start == end) return *this;
    Shown rest{QString(text).remove(start, end - start), {}};
    for (const Placed& mark : marks) {
        if (mark.at < start) rest.marks.push_back(mark);
        if (mark.at >= end) rest.marks.push_back({mark.at - (end - start), mark.part});
    }
    return rest;
}

QString HiddenParts::withLineFeeds(QString text) {
    return text.replace("\r\n", "\n")
        .replace('\r', '\n')
        .replace(QChar::ParagraphSeparator, '\n')
        .replace(QChar::LineSeparator, '\n');
}

HiddenParts::Entered HiddenParts::fit(const QString& text, qsizetype room, bool isMultiline,
                                      const std::vector<Placed>& kept) {
    const QString source = isMultiline && kept.empty() ? withLineFeeds(text) : text;
    const qsizetype cut = source.size() <= room ? source.size() : graphemeCut(source, room);
    // Every part shares one copy of the text.
    const Part whole(source, MARK);
    auto keptMark = kept.begin();
    Entered entered;
    entered.text.reserve(cut + 1);
    for (qsizetype at = 0; at < cut; ++at) {
        if (keptMark != kept.end() && keptMark->at == at) {
            entered.marks.push_back({entered.text.size(), keptMark++->part});
            entered.text += source[at];
        } else if (isMultiline || !isLineBreak(source[at])) {
            entered.text += source[at];
        } else {
            const qsizetype length = source[at] == '\r' && at + 1 < cut && source[at + 1] == '\n' ? 2 : 1;
            entered.marks.push_back({entered.text.size(), Part(source.sliced(at, length), BREAK_MARK)});
            entered.text += BREAK_MARK;
            at += length - 1;
        }
    }
    // The rest, in as many parts as it takes to keep those that marks stood for.
    for (qsizetype from = cut; from < source.size();) {
        const qsizetype to = keptMark == kept.end() ? source.size() : keptMark->at;
        entered.marks.push_back({entered.text.size(), to > from ? whole.sliced(from, to - from) : keptMark->part});
        entered.text += MARK;
        from = to > from ? to : (++keptMark, to + 1);
    }
    return entered;
}

QTextCharFormat HiddenParts::formatOf(const Part& part) {
    QTextCharFormat format;
    format.setObjectType(FIRST_PART + static_cast<int>(_parts.size()));
    _parts.push_back(part);
    return format;
}

std::optional<int> HiddenParts::idAt(qsizetype at) const {
    if (at < 0 || at >= _document.characterCount() - 1) return std::nullopt;
    QTextCursor reader(&_document);
    reader.setPosition(static_cast<int>(at + 1));
    const qsizetype id = reader.charFormat().objectType() - FIRST_PART;
    if (id < 0 || id >= std::ssize(_parts) || _document.characterAt(static_cast<int>(at)) != _parts[id].shown()) {
        return std::nullopt;
    }
    return static_cast<int>(id);
}

HiddenParts::Shown HiddenParts::read() const {
    Shown shown{_document.toRawText().replace(QChar::ParagraphSeparator, '\n'), {}};
    for (QTextBlock block = _document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const qsizetype id = fragment.fragment().charFormat().objectType() - FIRST_PART;
            if (id < 0 || id >= std::ssize(_parts)) continue;
            // Each mark is a fragment of its own, as no two have the same format.
            shown.marks.push_back({fragment.fragment().position(), _parts[id]});
        }
    }
    return shown;
}

bool HiddenParts::hasMarkIn(qsizetype start, qsizetype end) const {
    const Shown shown = read();
    return std::ranges::any_of(shown.marks, [&](const Placed& mark) { return mark.at >= start && mark.at < end; });
}

QString HiddenParts::whole(const Shown& shown, qsizetype start, qsizetype end) {
    if (end < 0) end = shown.text.size();
    QString text;
    qsizetype from = start;
    for (const Placed& mark : shown.marks) {
        if (mark.at < start || mark.at >= end) continue;
        text += QStringView(shown.text).sliced(from, mark.at - from);
        text += mark.part.text();
        from = mark.at + 1;
    }
    if (from == start) return shown.text.sliced(start, end - start);
    return text += QStringView(shown.text).sliced(from, end - from);
}

HiddenParts::Cut HiddenParts::cutBefore(const Shown& shown, qsizetype caret, bool isWord) const {
    UnitWalker walker(shown, _isMultiline);
    if (!isWord) {
        // A "…" keeps all but the last character as it is written, as the bare editor's Backspace would leave a
        // letter of the text that it stands for without the accent after it.
        if (keepsPartBefore(shown, caret)) {
            const Part& part = *walker.partAt(caret - 1);
            return {caret - 1, caret, part.first(lastCharacterStart(part.text())), std::nullopt};
        }
        return {caret > 0 ? lastCharacterStart(QStringView(shown.text).first(caret)) : 0, caret, std::nullopt,
                std::nullopt};
    }
    // From the line break before the paragraph, which the key takes at the paragraph's start.
    const qsizetype from = std::max<qsizetype>(caret > 0 ? shown.text.lastIndexOf('\n', caret - 1) : 0, 0);
    const auto [at, intoPart] = placeOf(shown, from, wordStartBefore(wordsOf(shown, from, caret)));
    // A line break that stands as a space is one character.
    const Part* part = intoPart > 0 ? walker.partAt(at) : nullptr;
    if (!part || part->shown() != MARK) return {at, caret, std::nullopt, std::nullopt};
    return {at, caret, part->first(intoPart), std::nullopt};
}

HiddenParts::Cut HiddenParts::cutAfter(const Shown& shown, qsizetype caret, bool isWord) const {
    if (!isWord) {
        // The character as the user sees it in the whole text, with what comes before it, in which a character
        // typed before the mark may join the first that it stands for.
        const qsizetype end = characterEnd(shown, caret, _isMultiline);
        const auto [at, intoPart] = placeOf(shown, caret, end);
        if (intoPart == 0) return {caret, at, std::nullopt, std::nullopt};
        return {caret, at + 1, std::nullopt, UnitWalker(shown, _isMultiline).partAt(at)->sliced(intoPart)};
    }
    const qsizetype paragraphEnd = shown.text.indexOf('\n', caret);
    const qsizetype to = paragraphEnd < 0 ? shown.text.size() : paragraphEnd + 1;
    const auto [at, intoPart] = placeOf(shown, caret, wordEndAfter(wordsOf(shown, caret, to)));
    const Part* part = intoPart > 0 ? UnitWalker(shown, _isMultiline).partAt(at) : nullptr;
    if (!part) return {caret, at, std::nullopt, std::nullopt};
    if (part->shown() != MARK) return {caret, at + 1, std::nullopt, std::nullopt};
    return {caret, at + 1, std::nullopt, part->sliced(intoPart)};
}

HiddenParts::Around HiddenParts::cutAround(const Shown& shown, qsizetype caret, qsizetype from,
                                           qsizetype length) const {
    UnitWalker walker(shown, _isMultiline);
    // As the editor takes a range: from the caret where its start lies outside the text, and as nothing where its
    // end does.
    Place start = walker.moved({caret}, from).value_or(Place{caret});
    Place end = walker.moved(start, length).value_or(start);
    if (length < 0) std::swap(start, end);
    const auto partText = [&](const Place& place) { return walker.partAt(place.index)->text(); };
    const bool takesNothing = start.index == end.index && start.into == end.into;
    // No edit leaves half a pair: a range takes it whole, and what is only entered goes before it.
    if (start.into > 0 && splitsPair(partText(start), start.into)) --start.into;
    if (start.into == 0 && splitsPair(shown.text, start.index)) --start.index;
    if (takesNothing) end = start;
    if (end.into > 0 && splitsPair(partText(end), end.into)) ++end.into;
    if (end.into > 0 && end.into == partText(end).size()) end = {end.index + 1};
    if (end.into == 0 && splitsPair(shown.text, end.index)) ++end.index;
    Cut cut{start.index, end.into > 0 ? end.index + 1 : end.index, std::nullopt, std::nullopt};
    // What is entered inside a part splits it in two.
    if (start.into > 0) cut.left = walker.partAt(start.index)->first(start.into);
    if (end.into > 0) cut.right = walker.partAt(end.index)->sliced(end.into);
    return {cut, walker.hasMetElasticMark(), takesNothing};
}

qsizetype HiddenParts::characterEnd(const Shown& shown, qsizetype caret, bool isMultiline) {
    // What comes before matters as far back as it may join what comes after it: a run of regional indicators pairs
    // from its start, and marks, skin tones, tags and joiners hang on the character before them.
    constexpr qsizetype AROUND = 32;
    const auto joinsOn = [](QStringView text) {
        if (text.isEmpty()) return false;
        if (text[0].isLowSurrogate()) return true;
        const char32_t first = text[0].isHighSurrogate() && text.size() > 1 ? QChar::surrogateToUcs4(text[0], text[1])
                                                                            : char32_t(text[0].unicode());
        // Combining marks, the joiner, regional indicators, skin tones and tags.
        return QChar::isMark(first) || first == 0x200D || (first >= 0x1F1E6 && first <= 0x1F1FF) ||
               (first >= 0x1F3FB && first <= 0x1F3FF) || (first >= 0xE0020 && first <= 0xE007F);
    };
    QString before;
    for (qsizetype index = caret; index > 0 && (before.size() < AROUND || joinsOn(before));) {
        const QStringView piece = pieceOf(shown, --index);
        // Of a long part, what is needed of its end, a few characters at a time.
        qsizetype taken = std::min(piece.size(), AROUND);
        while (taken < piece.size() && joinsOn(piece.last(taken))) {
            taken = std::min(piece.size(), taken * 2);
        }
        before.prepend(piece.last(taken));
        if (taken < piece.size()) break;
    }
    // Nothing joins over a line break, and the finder, misled by some letters before one such as "ष", would go on
    // misjudging after it. In one line a line break is a space, as it shows, which marks after it join; a "\r\n" is
    // one space still.
    const auto asShown = [isMultiline](QString text) {
        if (isMultiline) return text;
        text.replace(QStringLiteral("\r\n"), QStringLiteral(" \u200D"));
        std::ranges::replace_if(text, isLineBreak, u' ');
        return text;
    };
    if (isMultiline) {
        const auto lineBreak = std::find_if(before.crbegin(), before.crend(), isLineBreak);
        if (lineBreak != before.crend()) before.remove(0, before.crend() - lineBreak);
    }
    before = asShown(before);
    for (qsizetype read = AROUND;; read *= 2) {
        QString after;
        qsizetype index = caret;
        bool isWhole = true;
        for (; index < shown.text.size() && after.size() < read; ++index) {
            const QStringView piece = pieceOf(shown, index);
            isWhole = piece.size() <= read - after.size();
            after += piece.first(std::min(piece.size(), read - after.size()));
        }
        after = asShown(after);
        const qsizetype end = graphemeEnd(before + after, before.size()) - before.size();
        // A boundary before a character that is read only in part may not be one.
        const bool isSure = end < after.size() && !(after[end].isHighSurrogate() && end + 1 == after.size());
        if (isSure || (index == shown.text.size() && isWhole)) return end;
    }
}

qsizetype HiddenParts::wholeLength(const Shown& shown, qsizetype start, qsizetype end) {
    qsizetype length = end - start;
    for (auto mark = std::ranges::lower_bound(shown.marks, start, {}, &Placed::at);
         mark != shown.marks.end() && mark->at < end; ++mark) {
        length += mark->part.size() - 1;
    }
    return length;
}

QStringView HiddenParts::pieceOf(const Shown& shown, qsizetype index) {
    if (const Part* part = UnitWalker(shown, false).partAt(index)) return part->text();
    return QStringView(shown.text).sliced(index, 1);
}

HiddenParts::Cut HiddenParts::shownAround(const Shown& shown, qsizetype caret, qsizetype from, qsizetype length) {
    const qsizetype size = shown.text.size();
    qsizetype start = caret + from;
    if (start < 0 || start > size) start = caret;
    qsizetype end = start + length;
    if (end < 0 || end > size) end = start;
    if (end < start) std::swap(start, end);
    if (splitsPair(shown.text, start)) --start;
    if (splitsPair(shown.text, end)) ++end;
    return {start, end, std::nullopt, std::nullopt};
}

QString HiddenParts::wordsOf(const Shown& shown, qsizetype start, qsizetype end) const {
    QString words = whole(shown, start, end);
    // One line has no paragraphs: its line breaks stand as spaces.
    if (!_isMultiline) std::ranges::replace_if(words, isLineBreak, u' ');
    return words;
}

bool HiddenParts::hasElasticMarkIn(const Shown& shown, qsizetype start, qsizetype end) {
    return std::any_of(std::ranges::lower_bound(shown.marks, start, {}, &Placed::at), shown.marks.end(),
                       [&](const Placed& mark) { return mark.at < end && isElastic(mark.part); });
}

bool HiddenParts::keepsPartBefore(const Shown& shown, qsizetype caret) {
    const auto mark = std::ranges::lower_bound(shown.marks, caret - 1, {}, &Placed::at);
    return caret > 0 && mark != shown.marks.end() && mark->at == caret - 1 && mark->part.shown() == MARK &&
           lastCharacterStart(mark->part.text()) > 0;
}

std::pair<qsizetype, qsizetype> HiddenParts::placeOf(const Shown& shown, qsizetype from, qsizetype offset) {
    qsizetype at = from;
    for (auto mark = std::ranges::lower_bound(shown.marks, from, {}, &Placed::at);; ++mark) {
        const qsizetype next = mark == shown.marks.end() ? shown.text.size() : mark->at;
        if (offset < next - at || mark == shown.marks.end()) return {std::min(at + offset, shown.text.size()), 0};
        offset -= next - at;
        if (offset < mark->part.size()) return {next, offset};
        offset -= mark->part.size();
        at = next + 1;
    }
}

}  // namespace mirea
