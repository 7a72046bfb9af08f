#pragma once

#include "kit/controls/TextRenderer.h"

namespace mirea {

/// Sets a text in simple HTML, and opens the link under a finger. It knows links, paragraphs, line breaks, fonts and
/// italic and underlined text. Other tags are left out, so it never loads a picture.
class HyperlinkTextRenderer : public TextRenderer {
public:
    HyperlinkTextRenderer();

    /// Whether only the beginning of this text is drawn, ending in "…": something that it draws is left out.
    static bool drawsInPart(const QString& text);

protected:
    QString leafText() const override;
    void touchHandler(const Touch& touch) override;
};

}  // namespace mirea
