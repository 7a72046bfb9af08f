#pragma once

#include "screens/forms/FormTable.h"

// What every review is made of.

namespace mirea::form {

struct RowExtras {
    /// Between the caption and the value.
    Text before{};
    qreal spaceAboveValue = 0;
    Text after{};
    End end = End::Rule;
    qreal spaceAbove = Block().spaceAbove;
};

/// A caption over its value.
inline Block row(const QString& caption, const QString& value, const RowExtras& extras = {}) {
    return {
        .elements = {Text{caption}, extras.before, Text{value, Text::VALUE, extras.spaceAboveValue}, extras.after},
        .end = extras.end,
        .gap = 10,
        .spaceAbove = extras.spaceAbove,
    };
}

/// Rows close under their heading.
inline Table headedRows(const QString& text, Table rows) {
    if (!rows.isEmpty()) rows.front().spaceAbove = 20;
    return heading(text) + rows;
}

}  // namespace mirea::form
