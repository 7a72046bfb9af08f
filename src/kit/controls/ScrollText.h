/*
 * A scroll container around a label that the constructor creates; text and formats are passed
 * straight on to it.
 */
#pragma once

#include "kit/controls/Label.h"
#include "kit/controls/ScrollContainer.h"

namespace mirea {

/// A long text that wraps and scrolls.
class ScrollText : public ScrollContainer {
public:
    explicit ScrollText(QString text = {});

    const QString& text() const { return _label.text(); }
    void setText(const QString& text) { _label.setText(text); }
    void setFormats(const PerState<TextFormat>& formats) { _label.setFormats(formats); }

protected:
    std::type_index styleKind() const override { return typeid(ScrollText); }

private:
    // Lives in the scrolling content, where the base's add puts it.
    Label& _label;
};

}  // namespace mirea
