/*
 * Registers and fills in two looks for labels that show HTML; they differ in text renderer,
 * boldness, size and leading, while both wrap their text.
 */
#include "kit/controls/Label.h"
#include "theme/app/CustomTheme.h"
#include "utils/ForScrollHyperlinkTextFieldTextRenderer.h"

namespace mirea {

void CustomTheme::addLinkLooks() {
    addLook(COMMON_BIG_LABEL_FOR_HTML, &CustomTheme::setCommonBigLabelForHtmlStyles);
    addLook(COMMON_LABEL_FOR_HTML, &CustomTheme::setCommonLabelForHtmlStyles);
}

void CustomTheme::setCommonBigLabelForHtmlStyles(Label& label) {
    label.setTextRenderer(make<HyperlinkTextRenderer>());
    // The `true` selects the bold font, which embedFonts loads from Black.otf; the smaller look
    // below leaves it out and gets Bold.otf.
    label.setFormat({.font = {FONT_NAME_FOR_NEWS, true}, .size = 28, .color = BLACK, .leading = 7});
    label.setWordWrap(true);
}

void CustomTheme::setCommonLabelForHtmlStyles(Label& label) {
    label.setTextRenderer(make<ForScrollHyperlinkTextFieldTextRenderer>());
    label.setFormat({.font = {FONT_NAME_FOR_NEWS}, .size = 25, .color = BLACK, .leading = 3});
    label.setWordWrap(true);
}

}  // namespace mirea
