/*
 * Registers and defines the looks of text labels. Most setters give a label nothing but a font, a
 * size and a colour. Running text goes through setParagraphStyles(), which adds leading and
 * wrapping, and headings on a coloured ground go through setBandStyles(). Several names lead to
 * equal settings, yet each has a setter of its own, so one can be changed without touching the
 * others.
 */
#include "kit/controls/Label.h"
#include "theme/app/CustomTheme.h"

namespace mirea {
namespace {

// Takes the format without leading: withLeading() returns a changed copy, and the caller's format
// stays as it was. Callers choose just the size and the colour, which keeps line spacing alike in
// all running text.
void setParagraphStyles(Label& label, const TextFormat& format) {
    label.setFormat(format.withLeading(7));
    label.setWordWrap(true);
}

// The padding of 20 makes the coloured ground reach beyond the text. Wrapping is not turned on,
// and alignment has to come with `format`, as in the two centred bands further down.
void setBandStyles(Label& label, const TextFormat& format, QRgb color) {
    label.setFormat(format);
    label.setBackgroundSkin(Skin::solid(color));
    label.setPadding(20);
}

}  // namespace

void CustomTheme::addLabelLooks() {
    addLook(LOADING_LABEL, &CustomTheme::setLoadingLabelStyles);
    addLook(COMMON_BIG_LABEL, &CustomTheme::setCommonBigLabelStyles);
    addLook(COMMON_LABEL, &CustomTheme::setCommonLabelStyles);
    addLook(COMMON_SMALL_LABEL, &CustomTheme::setCommonSmallLabelStyles);
    addLook(COMMON_LABEL_EMPHA, &CustomTheme::setCommonLabelEmphaStyles);
    addLook(COMMON_LABEL_ALERT, &CustomTheme::setCommonLabelAlertStyles);
    addLook(COMMON_LABEL_WHITE, &CustomTheme::setCommonLabelWhiteStyles);
    addLook(RECOMMEND_ARTICLE_LABEL, &CustomTheme::setRecommendArticleLabelStyles);
    addLook(MY_PAGE_BUTTON_NOTE_LABEL, &CustomTheme::setMyPageButtonNoteLabelStyles);
    addLook(VERSION_LABEL, &CustomTheme::setVersionLabelStyles);
    addLook(SEPARATE_FROM_LIST_HEADER, &CustomTheme::setSeparateFromListHeaderStyles);
    addLook(SEPARATE_FROM_LIST_HEADER_2, &CustomTheme::setSeparateFromListHeader2Styles);
    addLook(CUSTOM_ARTILEC_LIST_ITEM_RENDERER_ARTICLENAME_LABEL,
            &CustomTheme::setCustomArticleListItemRendererArticleNameLabelStyles);
    addLook(CUSTOM_ARTILEC_LIST_ITEM_RENDERER_PRICE_LABEL,
            &CustomTheme::setCustomArticleListItemRendererPriceLabelStyles);
    addLook(CUSTOM_ARTILEC_LIST_ITEM_RENDERER_PLACE_LABEL,
            &CustomTheme::setCustomArticleListItemRendererPlaceLabelStyles);
    addLook(CUSTOM_ARTILEC_LIST_ITEM_RENDERER_NAIRAN_SMALL_LABEL,
            &CustomTheme::setCustomArticleListItemRendererNairanSmallLabelStyles);
    addLook(CANCEL_LABEL, &CustomTheme::setCancelOfTrailApplicationCancelLabelStyles);
    addLook(MY_TRIAL_APPLICATION_LABEL, &CustomTheme::setMyTrailApplicationLabelStyles);
    addLook(DETAIL_SCREEN_HEADER_ARTICLE_TITLE, &CustomTheme::setDetailHeaderArticleLabelStyles);
    // The constant has a small l in "FlOOR", and a screen that uses this look has to spell it the
    // same way.
    addLook(DETAIL_SCREEN_HEADER_FlOOR_PLANS_LABEL, &CustomTheme::setDetailHeaderFloorPlansLabelStyles);
    addLook(DETAIL_SCREEN_HEADER_PRICE_LABEL, &CustomTheme::setDetailHeaderPriceLabelStyles);
    addLook(DETAIL_SCREEN_PRICE_OPTION_LABEL, &CustomTheme::setDetailHeaderPriceOptionLabelStyles);
    addLook(TRIAL_APPLICATION_SCREEN_TITLE, &CustomTheme::setTrialApplicationScreenHeaderTitleStyles);
    addLook(TRIAL_APPLICATION_SCREEN_SMALL_LABEL, &CustomTheme::setTrialApplicationScreenHeaderSmallLabelStyles);
}

void CustomTheme::setLoadingLabelStyles(Label& label) {
    // Set directly and not as a paragraph, so this label neither wraps nor gets leading.
    label.setFormat(regular(20));
}

void CustomTheme::setCommonBigLabelStyles(Label& label) {
    setParagraphStyles(label, regular(28));
}

void CustomTheme::setCommonLabelStyles(Label& label) {
    setParagraphStyles(label, regular(25));
}

void CustomTheme::setCommonSmallLabelStyles(Label& label) {
    setParagraphStyles(label, regular(20));
}

void CustomTheme::setCommonLabelEmphaStyles(Label& label) {
    // Font, size, leading and wrapping are those of setCommonLabelStyles(). Changing a label from
    // one look to the other therefore recolours its text without moving the line breaks.
    setParagraphStyles(label, regular(25, RED));
}

void CustomTheme::setCommonLabelAlertStyles(Label& label) {
    setParagraphStyles(label, regular(25, 0xB320FF));
}

void CustomTheme::setCommonLabelWhiteStyles(Label& label) {
    setParagraphStyles(label, regular(25, WHITE));
}

void CustomTheme::setRecommendArticleLabelStyles(Label& label) {
    label.setFormat(bold(35, 0xCB1515));
}

void CustomTheme::setMyPageButtonNoteLabelStyles(Label& label) {
    label.setFormat(regular(20));
}

void CustomTheme::setVersionLabelStyles(Label& label) {
    label.setFormat(regular(18));
}

void CustomTheme::setSeparateFromListHeaderStyles(Label& label) {
    setBandStyles(label, bold(30, WHITE), _baseLabelColor);
    // The same share of the width as the lists of setEstateListStyles() take, so a heading and
    // such a list come out equally wide in the same parent.
    label.setPercentWidth(90);
}

void CustomTheme::setSeparateFromListHeader2Styles(Label& label) {
    // Differs from the heading above in its ground colour alone. The size and the width have to be
    // changed in both to keep them a pair.
    setBandStyles(label, bold(30, WHITE), 0xED2121);
    label.setPercentWidth(90);
}

void CustomTheme::setCustomArticleListItemRendererArticleNameLabelStyles(Label& label) {
    label.setFormat(bold(28));
}

void CustomTheme::setCustomArticleListItemRendererPriceLabelStyles(Label& label) {
    label.setFormat(bold(28, RED));
}

void CustomTheme::setCustomArticleListItemRendererPlaceLabelStyles(Label& label) {
    label.setFormat(bold(23));
}

void CustomTheme::setCustomArticleListItemRendererNairanSmallLabelStyles(Label& label) {
    label.setFormat(bold(21));
}

void CustomTheme::setCancelOfTrailApplicationCancelLabelStyles(Label& label) {
    // Centres the text but sets no width. The centring shows only where the label is made wider
    // than its text.
    setBandStyles(label, bold(30, WHITE).aligned(Align::Center), RED);
}

void CustomTheme::setMyTrailApplicationLabelStyles(Label& label) {
    // The blue ground is all that sets this band apart from the red one above.
    setBandStyles(label, bold(30, WHITE).aligned(Align::Center), 0x0060FF);
}

void CustomTheme::setDetailHeaderArticleLabelStyles(Label& label) {
    label.setFormat(bold(32));
}

void CustomTheme::setDetailHeaderFloorPlansLabelStyles(Label& label) {
    label.setFormat(bold(22));
}

void CustomTheme::setDetailHeaderPriceLabelStyles(Label& label) {
    // Shares its red with the price option below; the size, 35 against 25, tells the price from
    // the option.
    label.setFormat(bold(35, RED));
}

void CustomTheme::setDetailHeaderPriceOptionLabelStyles(Label& label) {
    label.setFormat(bold(25, RED));
}

void CustomTheme::setTrialApplicationScreenHeaderTitleStyles(Label& label) {
    // The same format as setCustomPanelScreenHeaderMiddleTitleStyles() in FrameLooks.cpp, written
    // out again, so a change to one leaves the other as it is.
    label.setFormat(bold(40, _baseLabelColor));
}

void CustomTheme::setTrialApplicationScreenHeaderSmallLabelStyles(Label& label) {
    label.setFormat(regular(19, RED));
    // Wraps like a paragraph but keeps the font's own line spacing, which is why
    // setParagraphStyles() is not used.
    label.setWordWrap(true);
}

}  // namespace mirea
