/*
 * Registers and defines the looks of what frames a screen: the panel, its header and footer, their
 * titles and the coloured bars above sections. The panel look does not style its header and footer
 * itself but names their looks, which addFrameLooks() registers beside it. The bars differ in text
 * size and colour alone and share one helper.
 */
#include "kit/controls/Drawers.h"
#include "kit/controls/Label.h"
#include "kit/controls/PanelScreen.h"
#include "theme/app/CustomTheme.h"

namespace mirea {
namespace {

// The skin gets a colour but no size, unlike the 640 by 150 of the screen header. The title begins
// at the start edge, 10 in from the border of the bar.
void setSectionBarStyles(Header& header, const TextFormat& format, QRgb color) {
    header.setTitleFormat(format);
    header.setTitleAlign(Align::Start);
    header.setPadding(10);
    header.setBackgroundSkin(Skin::solid(color));
}

}  // namespace

void CustomTheme::addFrameLooks() {
    addLook(CUSTOM_PANEL_SCREEN, &CustomTheme::setPanelScreenStyles);
    addLook(CUSTOM_PANEL_SCREEN_HEADER, &CustomTheme::setCustomHeaderStyels);
    addLook(CUSTOM_PANEL_SCREEN_FOOTER, &CustomTheme::setCustomFooterStyels);
    addLook(CUSTOM_PANEL_SCREEN_HEADER_TITLE, &CustomTheme::setCustomPanelScreenHeaderTitleStyles);
    addLook(CUSTOM_PANEL_SCREEN_HEADER_MIDDLE_TITLE, &CustomTheme::setCustomPanelScreenHeaderMiddleTitleStyles);
    addLook(CUSTOM_PANEL_SCREEN_HEADER_SMALL_TITLE, &CustomTheme::setCustomPanelScreenHeaderSmallTitleStyles);
    addLook(COMMON_BIG_HEADER, &CustomTheme::setCummonBigHeaderStyles);
    addLook(DETAIL_AREA_INFO_HEADER, &CustomTheme::setDetailScreenAreaInfoHeaderStyles);
    addLook(DETAIL_INCIDENTAL_EQUIMPMENT_INFO_HEADER, &CustomTheme::setDetailScreenIncidentalEquimentHeaderStyles);
    addLook(DETAIL_NAIRAN_INFO_HEADER, &CustomTheme::setDetailScreenNairantHeaderStyles);
    addLook(CUSTOM_DRAWERS, &CustomTheme::setCustomDrawersStyles);
}

void CustomTheme::setPanelScreenStyles(PanelScreen& screen) {
    screen.setHorizontalScrollPolicy(ScrollPolicy::Off);
    // The header and the footer find their looks through these names, so both must stay registered
    // in addFrameLooks().
    screen.setHeaderStyleName(CUSTOM_PANEL_SCREEN_HEADER);
    screen.setFooterStyleName(CUSTOM_PANEL_SCREEN_FOOTER);
    screen.setBackgroundSkin(Skin::solid(WHITE, {10, 10}));
}

void CustomTheme::setCustomHeaderStyels(Header& header) {
    header.setBackgroundSkin(Skin::solid(rgb(0xEEEEEE), {640, 150}));
}

void CustomTheme::setCustomFooterStyels(Header& footer) {
    footer.setBackgroundSkin(Skin::solid(FOOTER_COLOR, {640, 150}));
}

void CustomTheme::setCustomPanelScreenHeaderTitleStyles(Label& label) {
    label.setFormat(bold(50, _baseLabelColor));
}

void CustomTheme::setCustomPanelScreenHeaderMiddleTitleStyles(Label& label) {
    label.setFormat(bold(40, _baseLabelColor));
}

void CustomTheme::setCustomPanelScreenHeaderSmallTitleStyles(Label& label) {
    label.setFormat(bold(25, _baseLabelColor));
}

void CustomTheme::setCummonBigHeaderStyles(Header& header) {
    // An empty skin leaves the header without a ground of its own. Its title is black, the default
    // of regular(), so it needs something light behind it.
    header.setBackgroundSkin({});
    header.setTitleAlign(Align::Start);
    header.setTitleWordWrap(true);
    // Size, leading and wrapping match setCommonBigLabelStyles(), so such a header reads like a
    // big label. The two are set separately, and a change to one does not reach the other.
    header.setTitleFormat(regular(28).withLeading(7));
}

void CustomTheme::setDetailScreenAreaInfoHeaderStyles(Header& header) {
    // Of the three bars this one has the larger title, 28 against 25.
    setSectionBarStyles(header, regular(28, WHITE), RED);
}

void CustomTheme::setDetailScreenIncidentalEquimentHeaderStyles(Header& header) {
    setSectionBarStyles(header, regular(25, WHITE), 0x555555);
}

void CustomTheme::setDetailScreenNairantHeaderStyles(Header& header) {
    setSectionBarStyles(header, regular(25, WHITE), 0x121EAC);
}

// The parameter is unnamed because nothing is set on it. addFrameLooks() still needs the method
// for CUSTOM_DRAWERS.
void CustomTheme::setCustomDrawersStyles(Drawers& /*drawers*/) {}

}  // namespace mirea
