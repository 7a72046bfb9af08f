#pragma once

#include <QString>
#include <QTextCharFormat>

#include <memory>
#include <optional>
#include <vector>

class QTextDocument;

namespace mirea {

/// The parts of a text that its editor shows as one character each, the marks: the rest of a text that the editor
/// has no room for stands as a "…", and in one line a line break stands as a space. The user takes a mark out and
/// puts it back as one character, but a key that deletes a character or a word next to a "…" deletes it from what the
/// "…" stands for, as it would in the whole text, and the "…" stays while it stands for anything.
///
/// Each mark is a character of the editor's document whose format names its part, so the editor's own undo and
/// redo bring it back with what it stands for. Parts are never changed: a key that shortens one makes another, as
/// a range of the same text.
class HiddenParts {
public:
    static constexpr QChar MARK = u'…';
    /// What a line break in one line stands as.
    static constexpr QChar BREAK_MARK = u' ';

    /// What a mark stands for: a range of a text that every part made of it shares, so that no edit copies it.
    class Part {
    public:
        Part(const QString& text, QChar shown)
            : _source(std::make_shared<const QString>(text)), _length(text.size()), _shown(shown) {}

        QStringView text() const { return QStringView(*_source).sliced(_from, _length); }
        qsizetype size() const { return _length; }
        /// MARK, or BREAK_MARK.
        QChar shown() const { return _shown; }
        Part first(qsizetype length) const { return {_source, _from, length, _shown}; }
        Part sliced(qsizetype from) const { return {_source, _from + from, _length - from, _shown}; }
        Part sliced(qsizetype from, qsizetype length) const { return {_source, _from + from, length, _shown}; }

    private:
        Part(std::shared_ptr<const QString> source, qsizetype from, qsizetype length, QChar shown)
            : _source(std::move(source)), _from(from), _length(length), _shown(shown) {}

        std::shared_ptr<const QString> _source;
        qsizetype _from = 0;
        qsizetype _length;
        QChar _shown;
    };
    /// A part placed in a text.
    struct Placed {
        qsizetype at;
        Part part;
    };
    /// What the editor holds, as it writes it, and the marks in it, in order.
    struct Shown {
        QString text;
        std::vector<Placed> marks;

        /// The same with the part from `start` to `end` taken out.
        Shown without(qsizetype start, qsizetype end) const;
    };
    /// What the editor is given of a text, with its marks placed in `text`.
    using Entered = Shown;
    /// What a key that deletes next to a mark, or a keyboard that replaces around the caret, does to what the editor
    /// holds: it takes out the part from `start` to `end`, and puts in its place a mark for what is left of a part on
    /// the left of the edit, `left`, and one for what is left on its right, `right`.
    struct Cut {
        qsizetype start;
        qsizetype end;
        std::optional<Part> left;
        std::optional<Part> right;
    };

    /// What a keyboard's replacement takes of what the editor holds, and whether it acts otherwise on the whole text,
    /// as a "…" that stands for more than one code unit lies between the caret and what it takes.
    struct Around {
        Cut cut;
        bool isWhole;
        /// Whether it takes no character, and only enters what it enters.
        bool takesNothing = false;
    };

    /// The text with each of its line breaks written "\n".
    static QString withLineFeeds(QString text);
    /// What is entered of `text` where `room` characters are left: all of it, or as much as fits with a mark that
    /// stands for the rest. In several lines each line break is written "\n", as the editor writes its own; in one
    /// line each stands as a mark.
    /// `kept` are the characters of `text` that stand for parts that marks stood for before, which they go on
    /// standing for, also in what the rest stands for; the line breaks of such a text are already as the editor
    /// writes them.
    static Entered fit(const QString& text, qsizetype room, bool isMultiline, const std::vector<Placed>& kept = {});

    HiddenParts(QTextDocument& document, bool isMultiline) : _document(document), _isMultiline(isMultiline) {}

    /// Forgets every part, for a text that has nothing to undo.
    void clear() { _parts.clear(); }
    /// The format of a mark that stands for `part`.
    QTextCharFormat formatOf(const Part& part);
    /// The part that the mark at `at` of the document stands for, by the number that its format names it by; null
    /// where no mark stands there.
    std::optional<int> idAt(qsizetype at) const;
    /// Has the mark that is named `id` stand for `part` from now on, in place of what it stood for. Only a mark that
    /// no step of the editor's history holds otherwise may change so.
    void reshape(int id, const Part& part) { _parts.at(id) = part; }
    /// What the document holds, with its marks. Its paragraphs end in "\n".
    Shown read() const;
    bool hasMarkIn(qsizetype start, qsizetype end) const;

    /// The whole text that the part from `start` to `end` of `shown` stands for.
    static QString whole(const Shown& shown, qsizetype start = 0, qsizetype end = -1);
    /// What a key that deletes a character (`isWord` false) or a word back from `caret` takes of the whole text, as
    /// the editor's own key does of what it holds.
    Cut cutBefore(const Shown& shown, qsizetype caret, bool isWord) const;
    /// The same for a key that deletes forward.
    Cut cutAfter(const Shown& shown, qsizetype caret, bool isWord) const;
    /// What a keyboard's replacement of `length` characters from `from` on, counted from `caret` in the whole text,
    /// takes of `shown`, as an editor that held the whole text would take them. In one line a line break counts as
    /// one character.
    Around cutAround(const Shown& shown, qsizetype caret, qsizetype from, qsizetype length) const;
    /// What the same replacement takes of `shown` itself, each mark as one character.
    static Cut shownAround(const Shown& shown, qsizetype caret, qsizetype from, qsizetype length);
    /// Whether the part from `start` to `end` of `shown` has a "…" that stands for more than one character, of which
    /// a key would delete only a character or a word.
    static bool hasElasticMarkIn(const Shown& shown, qsizetype start, qsizetype end);
    /// Whether a Backspace at `caret` leaves some of what a "…" before it stands for: more than one character as it
    /// is written, such as a letter and its accent, of which it takes the last.
    static bool keepsPartBefore(const Shown& shown, qsizetype caret);

    /// Where, counted from `caret` in the whole text, the character as the user sees it ends that Delete takes there.
    static qsizetype characterEnd(const Shown& shown, qsizetype caret, bool isMultiline);
    /// How long the whole text is that the part from `start` to `end` of `shown` stands for.
    static qsizetype wholeLength(const Shown& shown, qsizetype start, qsizetype end);

private:
    /// What the character at `index` of `shown` stands for in the whole text.
    static QStringView pieceOf(const Shown& shown, qsizetype index);
    /// The whole text from `start` to `end` of `shown`, as a key that deletes words reads it.
    QString wordsOf(const Shown& shown, qsizetype start, qsizetype end) const;
    /// Where in `shown` the character stands that is `offset` characters into the whole text from `from` on: the
    /// index of what the editor holds there and, for a mark, how far into its part.
    static std::pair<qsizetype, qsizetype> placeOf(const Shown& shown, qsizetype from, qsizetype offset);

    QTextDocument& _document;
    bool _isMultiline;
    std::vector<Part> _parts;
};

}  // namespace mirea
