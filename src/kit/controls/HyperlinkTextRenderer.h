#pragma once

#include "kit/controls/TextRenderer.h"

namespace mirea {

/// Sets a text in simple HTML, and opens the link under a finger. It knows links, paragraphs, line breaks, fonts and
/// italic and underlined text. Other tags are left out, so it never loads a picture.
class HyperlinkTextRenderer : public TextRenderer {
public:
    HyperlinkTextRenderer();

protected:
    QString leafText() const override;
    void touchHandler(const Touch& touch) override;
};

}  // namespace mirea
