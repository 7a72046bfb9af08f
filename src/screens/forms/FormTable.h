#pragma once

#include <QStringList>

#include <optional>
#include <string_view>
#include <variant>
#include <vector>

// What a form or a review is made of, as plain data. FormView shows it. A `key` is where a record holds the answer.

namespace mirea::form {

/// An empty text takes no room, unless it is a VALUE.
struct Text {
    static constexpr std::string_view HEADING = "separate_from_list_header";
    static constexpr std::string_view VALUE = "common_big_label";
    static constexpr std::string_view WARNING = "common_label_empha";

    QString text;
    std::string_view style = "common_label";
    /// On top of the block's gap.
    qreal spaceAbove = 0;
};

/// An earlier Choice has this label chosen. While it has not, the control that depends on it is empty and disabled.
struct Condition {
    std::string_view key;
    QString label;
};

struct Input {
    enum class Kind { Line, Digits, Lines };

    std::string_view key;
    Kind kind = Kind::Line;
    /// Without one, as wide as the form.
    std::optional<qreal> width{};
    std::optional<Condition> enabledBy{};
};

/// Inputs and texts side by side.
struct Row {
    std::vector<std::variant<Input, Text>> cells;
};

/// Radios, of which at most one is chosen. The answer is its label.
struct Choice {
    std::string_view key;
    QStringList labels;
};

/// A check box. The answer is its label while it is ticked.
struct Tick {
    std::string_view key;
    QString label;
};

/// A pop-up list. The answer is the chosen item.
struct Picker {
    std::string_view key;
    std::string_view style;
    QStringList items;
    Condition enabledBy;
};

/// A free text that is written in an editor of its own.
struct Notes {
    std::string_view key;
};

using Element = std::variant<Text, Input, Row, Choice, Tick, Picker, Notes>;

/// What stands below a block.
enum class End { Rule, RunsOn };

/// One question, or one row of a review.
struct Block {
    std::vector<Element> elements;
    End end = End::Rule;
    qreal gap = 20;
    /// From the block or the rule before it.
    qreal spaceAbove = 30;
};

using Table = QList<Block>;

inline Table heading(const QString& text) {
    return {{{Text{text, Text::HEADING}}, End::RunsOn}};
}

}  // namespace mirea::form
