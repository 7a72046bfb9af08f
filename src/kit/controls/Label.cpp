/*
 * Hands the label's text, format and wrapping to its renderer on commit.
 */
#include "kit/controls/Label.h"

namespace mirea {

void Label::setTextRenderer(std::unique_ptr<TextRenderer> renderer) {
    if (_renderer) _renderer->dispose();
    _renderer = &adopt(std::move(renderer));
    invalidate();
}

void Label::commit() {
    // Measuring and layout use `_renderer` unchecked, so it must exist from here on.
    if (!_renderer) _renderer = &addPart<TextRenderer>();
    _renderer->setFormat(_formats.pick(isEnabled() ? ControlState::Up : ControlState::Disabled));
    _renderer->setWordWrap(_wraps);
    _renderer->setText(_text);
}

}  // namespace mirea
