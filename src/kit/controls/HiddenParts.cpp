#include "kit/controls/HiddenParts.h"

#include <algorithm>

namespace mirea {

HiddenParts::Entered HiddenParts::fit(const QString& text, qsizetype room) {
    if (text.size() <= room) return {text, std::nullopt};
    qsizetype cut = std::max<qsizetype>(room - 1, 0);
    // The cut splits no character, and no line break: the editor would write a lone "\r" as a line break of its own.
    if (cut > 0 && text[cut - 1].isHighSurrogate()) --cut;
    if (cut > 0 && text[cut - 1] == '\r' && text[cut] == '\n') --cut;
    return {text.left(cut) + MARK, text.mid(cut)};
}

void HiddenParts::reset(const QString& held, const std::optional<QString>& part, const History& history) {
    _marks.clear();
    if (part && held.endsWith(MARK)) _marks.push_back({held.size() - 1, *part});
    _states = {stateOf(held, history)};
    _state = 0;
}

void HiddenParts::edit(const QString& held, qsizetype start, qsizetype end, qsizetype inserted, const History& history,
                       const std::optional<QString>& part) {
    const qsizetype moved = inserted - (end - start);
    std::vector<Mark> marks;
    for (Mark& mark : _marks) {
        if (mark.at >= start && mark.at < end) continue;
        if (mark.at >= end) mark.at += moved;
        marks.push_back(std::move(mark));
    }
    // What is being entered ends in its own mark.
    if (const qsizetype last = start + inserted - 1; part && inserted > 0 && held[last] == MARK) {
        marks.insert(std::ranges::upper_bound(marks, last, {}, &Mark::at), {last, *part});
    }
    // What the editor holds is what the user sees: a mark that is not there any more stands for nothing.
    std::erase_if(marks, [&](const Mark& mark) { return mark.at >= held.size() || held[mark.at] != MARK; });
    _marks = std::move(marks);
    record(held, history);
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

HiddenParts::State HiddenParts::stateOf(const QString& held, const History& history) const {
    return {held.size(), qHash(held), _marks, history.count};
}

void HiddenParts::record(const QString& held, const History& history) {
    _states.resize(_state + 1);
    _states.push_back(stateOf(held, history));
    ++_state;
}

bool HiddenParts::goTo(const QString& held, int step, const History& history) {
    const std::size_t length = held.size();
    const std::size_t hash = qHash(held);
    const auto holds = [&](const State& state) {
        return std::cmp_equal(state.length, length) && state.hash == hash &&
               (history.count < 0 || state.count == history.count);
    };
    const auto take = [&](std::size_t index) {
        _state = index;
        _marks = _states[index].marks;
        return true;
    };
    // An undo of the editor's takes back one edit or a run of them, such as the keys of a word. Within a run the text
    // only grows or only shrinks, so the nearest state that held the same is the one that it went back to, unless the
    // editor tells its count. Where the first edit of a run gave back the text that it replaced, only the ends of the
    // history tell.
    if (!(step < 0 ? history.canUndo : history.canRedo)) {
        const std::size_t end = step < 0 ? 0 : _states.size() - 1;
        return holds(_states[end]) && take(end);
    }
    for (auto index = static_cast<qsizetype>(_state) + step; index >= 0 && index < std::ssize(_states); index += step) {
        if (holds(_states[index])) return take(index);
    }
    return false;
}

}  // namespace mirea
