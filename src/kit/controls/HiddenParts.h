#pragma once

#include <QHash>
#include <QString>

#include <optional>
#include <vector>

namespace mirea {

/// The parts of a text that its editor has no room for. Each stands in what the editor holds as one "…", the mark,
/// which the user takes out and puts back as one character: taking it out drops the part, and only an undo or a redo
/// brings it back. A "…" that the user enters is just a "…".
///
/// The editor's owner tells it of every edit, undo and redo, and so it always knows which "…" is a mark.
class HiddenParts {
public:
    static constexpr QChar MARK = u'…';

    /// What the editor is given of a text.
    struct Entered {
        QString text;
        /// What the mark at the end of `text` stands for; none without one.
        std::optional<QString> part;
    };

    /// What is entered of `text` where `room` characters are left: all of it, or as much as fits with a mark that
    /// stands for the rest.
    static Entered fit(const QString& text, qsizetype room);
    /// What the editor tells of its own undo history, after a change.
    struct History {
        /// A number that counts its edits that can be undone, for an editor that tells one; else -1.
        int count = -1;
        bool canUndo = true;
        bool canRedo = true;
    };

    /// Starts anew with what the editor holds, after it was given what `fit` made of a text that it enters in place
    /// of all that it held.
    void reset(const QString& held, const std::optional<QString>& part, const History& history);
    /// Follows an edit that replaced the part from `start` to `end` of what the editor held with `inserted`
    /// characters, to make `held`. What it entered was made by `fit`, which gave that `part`.
    void edit(const QString& held, qsizetype start, qsizetype end, qsizetype inserted, const History& history,
              const std::optional<QString>& part = {});
    /// Follows an undo or a redo of the editor's own, which went back or forward to `held`. Gives false when that is
    /// not among the states that this knows, which only an edit can follow.
    bool undo(const QString& held, const History& history) { return goTo(held, -1, history); }
    bool redo(const QString& held, const History& history) { return goTo(held, 1, history); }

    /// Whether a mark stands between `start` and `end` of what the editor holds.
    bool hasMarkIn(qsizetype start, qsizetype end) const;
    /// The whole text that the part from `start` to `end` of what the editor holds stands for.
    QString whole(const QString& held, qsizetype start = 0, qsizetype end = -1) const;

private:
    struct Mark {
        qsizetype at;
        QString part;
    };
    /// What the editor held after an edit, told by its length and hash, and its marks and count then.
    struct State {
        qsizetype length;
        std::size_t hash;
        std::vector<Mark> marks;
        int count;
    };

    State stateOf(const QString& held, const History& history) const;
    void record(const QString& held, const History& history);
    bool goTo(const QString& held, int step, const History& history);

    std::vector<Mark> _marks;
    std::vector<State> _states = {{0, qHash(QString()), {}, 0}};
    std::size_t _state = 0;
};

}  // namespace mirea
