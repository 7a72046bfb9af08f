#pragma once

#include "kit/controls/TextInput.h"

namespace mirea {

/// An input for several lines that keeps the size of its skin, and scrolls what that has no room for.
class TextArea : public TextInput {
public:
    explicit TextArea(QString text = {}) : TextInput(std::move(text)) { setMultiline(true); }

    using TextInput::scroller;

protected:
    std::type_index styleKind() const override { return typeid(TextArea); }
    qreal contentHeight(qreal /*width*/) override { return 0; }
};

}  // namespace mirea
