#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace mirea {

/// The parts of a text that its editor shows as one character each, the marks: the rest of a text that the editor
/// has no room for stands as a "…", and in one line a line break stands as a space. The user takes a mark out and
/// puts it back as one character, but a key that deletes a character or a word next to a "…" deletes it from what the
/// "…" stands for, as it would in the whole text, and the "…" stays while it stands for anything.
///
/// The editor's owner tells it of every edit, and of the count of edits that the editor can undo after each; an undo
/// or a redo goes back to the marks of the count that it lands on.
class HiddenParts {
public:
    static constexpr QChar MARK = u'…';
    /// What a line break in one line stands as.
    static constexpr QChar BREAK_MARK = u' ';

    struct Mark {
        /// Where it stands in what the editor holds.
        qsizetype at;
        QString part;
        /// MARK, or BREAK_MARK.
        QChar shown = MARK;
    };
    /// What the editor is given of a text, with its marks placed in `text`.
    struct Entered {
        QString text;
        std::vector<Mark> marks;
    };
    /// What a key that deletes next to a mark does to what the editor holds: it takes out the part from `start` to
    /// `end`, and puts in its place a mark that stands for `kept`, if there is anything left of it.
    struct Cut {
        qsizetype start;
        qsizetype end;
        std::optional<QString> kept;
    };

    /// What is entered of `text` where `room` characters are left: all of it, or as much as fits with a mark that
    /// stands for the rest. In several lines each line break is written "\n", as the editor writes its own; in one
    /// line each stands as a mark.
    static Entered fit(const QString& text, qsizetype room, bool isMultiline);

    explicit HiddenParts(bool isMultiline) : _isMultiline(isMultiline) {}

    /// Starts anew with what the editor holds, which was given it as `entered`, with nothing to undo.
    void reset(const Entered& entered, int count);
    /// Follows an edit that replaced the part from `start` to `end` of what the editor held with `inserted`
    /// characters, to make `held` with `count` edits to undo. `entered` are the marks of what the edit entered,
    /// placed from `start` on.
    void edit(const QString& held, qsizetype start, qsizetype end, qsizetype inserted, int count,
              const std::vector<Mark>& entered = {});
    /// Follows an undo or a redo of the editor's, which left `held` with `count` edits to undo. Gives false where
    /// that is no state that this knows, which only an edit can follow then.
    bool goTo(const QString& held, int count);

    bool hasMarkIn(qsizetype start, qsizetype end) const;
    /// The whole text that the part from `start` to `end` of what the editor holds stands for.
    QString whole(const QString& held, qsizetype start = 0, qsizetype end = -1) const;

    /// What a key that deletes a character (`isWord` false) or a word back from `caret` takes of the whole text, as
    /// the editor's own key does of what it holds.
    Cut cutBefore(const QString& held, qsizetype caret, bool isWord) const;
    /// The same for a key that deletes forward.
    Cut cutAfter(const QString& held, qsizetype caret, bool isWord) const;
    /// Whether the part from `start` to `end` of what the editor holds has a "…" that stands for more than one
    /// character, of which a key would delete only a character or a word.
    bool hasElasticMarkIn(qsizetype start, qsizetype end) const;

private:
    /// What the editor held at a count of edits to undo.
    struct State {
        qsizetype length;
        std::vector<Mark> marks;
    };

    /// A "…" at `at` that stands for more than one character; else null.
    const Mark* elasticMarkAt(qsizetype at) const;
    /// The whole text from `start` to `end` of what the editor holds, as a key that deletes words reads it.
    QString wordsOf(const QString& held, qsizetype start, qsizetype end) const;
    /// The index of the first mark at or after `at`.
    std::size_t markIndex(qsizetype at) const;
    /// Where in what the editor holds the character stands that is `offset` characters into the whole text from
    /// `from` on: the index of what the editor holds there and, for a mark, how far into its part.
    std::pair<qsizetype, qsizetype> placeOf(const QString& held, qsizetype from, qsizetype offset) const;
    void record(qsizetype length, int count);

    bool _isMultiline;
    std::vector<Mark> _marks;
    std::vector<std::optional<State>> _states;
};

}  // namespace mirea
