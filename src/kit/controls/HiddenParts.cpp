#include "kit/controls/HiddenParts.h"

#include <QTextBoundaryFinder>

#include <algorithm>

#include "kit/display/shortened.h"

namespace mirea {
namespace {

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

/// Delete takes one character as the user sees it.
qsizetype firstCharacterEnd(QStringView text) {
    if (text.isEmpty()) return 0;
    for (qsizetype read = 16;; read *= 2) {
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.first(std::min(read, text.size())));
        const qsizetype end = finder.toNextBoundary();
        if (end < read || read >= text.size()) return end;
    }
}

bool isOneCharacter(QStringView part) {
    return part.size() <= 1 || firstCharacterEnd(part) == part.size();
}

QString withLineFeeds(QString text) {
    return text.replace("\r\n", "\n").replace('\r', '\n').replace(QChar::ParagraphSeparator, '\n');
}

}  // namespace

HiddenParts::Entered HiddenParts::fit(const QString& text, qsizetype room, bool isMultiline) {
    const QString source = isMultiline ? withLineFeeds(text) : text;
    const qsizetype cut = source.size() <= room ? source.size() : graphemeCut(source, room);
    Entered entered;
    if (isMultiline) {
        entered.text = source.left(cut);
    } else {
        entered.text.reserve(cut + 1);
        for (qsizetype at = 0; at < cut; ++at) {
            if (!isLineBreak(source[at])) {
                entered.text += source[at];
                continue;
            }
            const qsizetype length = source[at] == '\r' && at + 1 < cut && source[at + 1] == '\n' ? 2 : 1;
            entered.marks.push_back({entered.text.size(), source.sliced(at, length), BREAK_MARK});
            entered.text += BREAK_MARK;
            at += length - 1;
        }
    }
    if (cut < source.size()) {
        entered.marks.push_back({entered.text.size(), source.sliced(cut)});
        entered.text += MARK;
    }
    return entered;
}

void HiddenParts::reset(const Entered& entered, int count) {
    _marks = entered.marks;
    _states.clear();
    record(entered.text.size(), count);
}

void HiddenParts::edit(const QString& held, qsizetype start, qsizetype end, qsizetype inserted, int count,
                       const std::vector<Mark>& entered) {
    const qsizetype moved = inserted - (end - start);
    std::vector<Mark> marks;
    marks.reserve(_marks.size() + entered.size());
    for (Mark& mark : _marks) {
        if (mark.at >= start && mark.at < end) continue;
        if (mark.at >= end) mark.at += moved;
        marks.push_back(std::move(mark));
    }
    for (const Mark& mark : entered) {
        if (mark.at >= inserted) continue;
        Mark placed = mark;
        placed.at += start;
        marks.insert(std::ranges::upper_bound(marks, placed.at, {}, &Mark::at), std::move(placed));
    }
    // What the editor holds is what the user sees: a mark that is not there stands for nothing.
    std::erase_if(marks, [&](const Mark& mark) { return mark.at >= held.size() || held[mark.at] != mark.shown; });
    _marks = std::move(marks);
    _states.resize(std::min<std::size_t>(_states.size(), count + 1));
    record(held.size(), count);
}

bool HiddenParts::goTo(const QString& held, int count) {
    if (count < 0 || std::cmp_greater_equal(count, _states.size()) || !_states[count]) return false;
    const State& state = *_states[count];
    const bool holds = state.length == held.size() && std::ranges::all_of(state.marks, [&](const Mark& mark) {
                           return mark.at < held.size() && held[mark.at] == mark.shown;
                       });
    if (holds) _marks = state.marks;
    return holds;
}

bool HiddenParts::hasMarkIn(qsizetype start, qsizetype end) const {
    return std::ranges::any_of(_marks, [&](const Mark& mark) { return mark.at >= start && mark.at < end; });
}

QString HiddenParts::whole(const QString& held, qsizetype start, qsizetype end) const {
    if (end < 0) end = held.size();
    QString text;
    qsizetype from = start;
    for (const Mark& mark : _marks) {
        if (mark.at < start || mark.at >= end) continue;
        text += QStringView(held).sliced(from, mark.at - from);
        text += mark.part;
        from = mark.at + 1;
    }
    if (from == start) return held.sliced(start, end - start);
    return text += QStringView(held).sliced(from, end - from);
}

HiddenParts::Cut HiddenParts::cutBefore(const QString& held, qsizetype caret, bool isWord) const {
    if (!isWord) {
        if (const Mark* mark = elasticMarkAt(caret - 1)) {
            return {caret - 1, caret, mark->part.first(lastCharacterStart(mark->part))};
        }
        return {caret > 0 ? lastCharacterStart(QStringView(held).first(caret)) : 0, caret, std::nullopt};
    }
    // From the line break before the paragraph, which the key takes at the paragraph's start.
    const qsizetype from = std::max<qsizetype>(caret > 0 ? held.lastIndexOf('\n', caret - 1) : 0, 0);
    const auto [at, intoPart] = placeOf(held, from, wordStartBefore(wordsOf(held, from, caret)));
    // A line break that stands as a space is one character.
    const Mark* mark = intoPart > 0 ? &_marks[markIndex(at)] : nullptr;
    if (!mark || mark->shown != MARK) return {at, caret, std::nullopt};
    return {at, caret, mark->part.first(intoPart)};
}

HiddenParts::Cut HiddenParts::cutAfter(const QString& held, qsizetype caret, bool isWord) const {
    if (!isWord) {
        if (const Mark* mark = elasticMarkAt(caret)) {
            return {caret, caret + 1, mark->part.sliced(firstCharacterEnd(mark->part))};
        }
        return {caret, caret + firstCharacterEnd(QStringView(held).sliced(caret)), std::nullopt};
    }
    const qsizetype paragraphEnd = held.indexOf('\n', caret);
    const qsizetype to = paragraphEnd < 0 ? held.size() : paragraphEnd + 1;
    const auto [at, intoPart] = placeOf(held, caret, wordEndAfter(wordsOf(held, caret, to)));
    const Mark* mark = intoPart > 0 ? &_marks[markIndex(at)] : nullptr;
    if (!mark) return {caret, at, std::nullopt};
    if (mark->shown != MARK) return {caret, at + 1, std::nullopt};
    return {caret, at + 1, mark->part.sliced(intoPart)};
}

QString HiddenParts::wordsOf(const QString& held, qsizetype start, qsizetype end) const {
    QString words = whole(held, start, end);
    // One line has no paragraphs: its line breaks stand as spaces.
    if (!_isMultiline) std::ranges::replace_if(words, isLineBreak, u' ');
    return words;
}

std::size_t HiddenParts::markIndex(qsizetype at) const {
    return std::ranges::lower_bound(_marks, at, {}, &Mark::at) - _marks.begin();
}

const HiddenParts::Mark* HiddenParts::elasticMarkAt(qsizetype at) const {
    const std::size_t index = markIndex(at);
    if (index == _marks.size()) return nullptr;
    const Mark& mark = _marks[index];
    return mark.at == at && mark.shown == MARK && !isOneCharacter(mark.part) ? &mark : nullptr;
}

bool HiddenParts::hasElasticMarkIn(qsizetype start, qsizetype end) const {
    return std::any_of(std::ranges::lower_bound(_marks, start, {}, &Mark::at), _marks.end(),
                       [&](const Mark& mark) { return mark.at < end && elasticMarkAt(mark.at); });
}

std::pair<qsizetype, qsizetype> HiddenParts::placeOf(const QString& held, qsizetype from, qsizetype offset) const {
    qsizetype at = from;
    for (auto mark = std::ranges::lower_bound(_marks, from, {}, &Mark::at);; ++mark) {
        const qsizetype next = mark == _marks.end() ? held.size() : mark->at;
        if (offset < next - at || mark == _marks.end()) return {std::min(at + offset, held.size()), 0};
        offset -= next - at;
        if (offset < mark->part.size()) return {next, offset};
        offset -= mark->part.size();
        at = next + 1;
    }
}

void HiddenParts::record(qsizetype length, int count) {
    if (count < 0) return;
    if (std::cmp_less_equal(_states.size(), count)) _states.resize(count + 1);
    _states[count] = State{length, _marks};
}

}  // namespace mirea
