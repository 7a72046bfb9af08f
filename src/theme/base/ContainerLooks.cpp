/*
 * Dresses the controls that hold others, such as headers, toolbars, panels, screens, callouts and
 * drawers, together with the simple scroll bars. Scrolling controls pass through
 * setScrollerStyles, and headers and toolbars that show a background share the tiled skin from
 * headerBackground. A scroll bar is dressed in two steps: the look of the bar picks a style name
 * for its thumb by direction, and that name leads to the setter of the thumb.
 */
#include "kit/controls/Callout.h"
#include "kit/controls/Drawers.h"
#include "kit/controls/PanelScreen.h"
#include "kit/controls/ScrollScreen.h"
#include "theme/base/BaseTinsmithMobileTheme.h"

namespace mirea {

using Base = BaseTinsmithMobileTheme;

void Base::addContainerLooks() {
    addDefaultLook(&Base::setHeaderStyles);
    addLook(Panel::STYLE_HEADER, &Base::setHeaderWithoutBackgroundStyles);
    addLook(PanelScreen::STYLE_HEADER, &Base::setPanelScreenHeaderStyles);
    addLook(LayoutGroup::STYLE_TOOLBAR, &Base::setToolbarLayoutGroupStyles);
    addLook(ScrollContainer::STYLE_TOOLBAR, &Base::setToolbarScrollContainerStyles);
    addDefaultLook(&Base::setPanelStyles);
    addDefaultLook(&Base::setPanelScreenStyles);
    addDefaultLook(&Base::setScrollContainerStyles);
    addDefaultLook(&Base::setScrollScreenStyles);
    addDefaultLook(&Base::setCalloutStyles);
    addDefaultLook(&Base::setDrawersStyles);
    addDefaultLook(&Base::setSimpleScrollBarStyles);
    addLook(THEME_STYLE_NAME_HORIZONTAL_SIMPLE_SCROLL_BAR_THUMB, &Base::setHorizontalSimpleScrollBarThumbStyles);
    addLook(THEME_STYLE_NAME_VERTICAL_SIMPLE_SCROLL_BAR_THUMB, &Base::setVerticalSimpleScrollBarThumbStyles);
}

void Base::setScrollerStyles(Scroller& scroller) {
    scroller.setScrollBarFactory(Scroller::scrollBarFactory);
}

Skin Base::headerBackground() const {
    // The texture is repeated at the current scale rather than stretched, and the natural size is
    // one grid square.
    return Skin::tiled(headerBackgroundSkinTexture.texture, scale).sized(gridSize, gridSize);
}

void Base::setToolbarStyles(Control& toolbar, LayoutGroup& content) {
    // The anchor layout is what a group has until it is given one.
    if (std::holds_alternative<AnchorLayout>(content.layout())) {
        // A layout of another kind that the application has chosen is left alone. An anchor layout
        // counts as the untouched default and is replaced, even if it was set on purpose.
        content.setLayout(HorizontalLayout{
            .gap = smallGutterSize, .verticalAlign = Align::Center, .padding = Padding::all(smallGutterSize)});
    }
    toolbar.setMinSize(gridSize, gridSize);
    toolbar.setBackgroundSkin(headerBackground());
}

void Base::setHeaderStyles(Header& header) {
    setHeaderWithoutBackgroundStyles(header);
    header.setBackgroundSkin(headerBackground());
}

void Base::setHeaderWithoutBackgroundStyles(Header& header) {
    header.setMinSize(gridSize, gridSize);
    header.setPadding(smallGutterSize);
    header.setGap(smallGutterSize);
    header.setTitleGap(smallGutterSize);
    header.setTitleFormat(headerElementFormat);
}

void Base::setPanelScreenHeaderStyles(Header& header) {
    setHeaderStyles(header);
    // The only difference from a plain header, which has just been applied in full, background
    // included.
    header.setClearsStatusBar(true);
}

void Base::setToolbarLayoutGroupStyles(LayoutGroup& group) {
    setToolbarStyles(group, group);
}

void Base::setToolbarScrollContainerStyles(ScrollContainer& container) {
    setScrollerStyles(container);
    container.setHorizontalScrollPolicy(ScrollPolicy::Auto);
    // The container takes the background and the smallest size, while its content group, which
    // holds the children, takes the layout.
    setToolbarStyles(container, container.content());
}

void Base::setPanelStyles(Panel& panel) {
    setScrollerStyles(panel);
    panel.setBackgroundSkin(backgroundPopUpSkinTextures);
    // In the order top, right, bottom, left: the top has no padding, so the content begins right
    // below the header.
    panel.setPadding({0, smallGutterSize, smallGutterSize, smallGutterSize});
}

void Base::setPanelScreenStyles(PanelScreen& screen) {
    setScrollerStyles(screen);
}

void Base::setScrollContainerStyles(ScrollContainer& container) {
    setScrollerStyles(container);
}

void Base::setScrollScreenStyles(ScrollScreen& screen) {
    setScrollerStyles(screen);
}

void Base::setCalloutStyles(Callout& callout) {
    // The background and padding belong to the inner box of the callout; the arrows are set on the
    // callout itself.
    callout.box().setBackgroundSkin(
        backgroundPopUpSkinTextures.sized(calloutBackgroundMinSize, calloutBackgroundMinSize));
    callout.box().setPadding(smallGutterSize);
    // The order is top, right, bottom, left, as for padding.
    callout.setArrows({calloutTopArrowSkinTexture, calloutRightArrowSkinTexture, calloutBottomArrowSkinTexture,
                       calloutLeftArrowSkinTexture});
}

void Base::setDrawersStyles(Drawers& drawers) {
    drawers.setOverlaySkin(Skin::solid(rgb(DRAWER_OVERLAY_COLOR, DRAWER_OVERLAY_ALPHA), {10, 10}));
}

void Base::setSimpleScrollBarStyles(SimpleScrollBar& bar) {
    const bool isHorizontal = bar.direction() == Qt::Horizontal;
    // One side keeps the padding that the bar already has: the top of a horizontal bar, the left
    // of a vertical one. The other three get the scroll bar gutter. With a gutter of 4 and no
    // padding before, a horizontal bar ends up with 0, 4, 4, 4 and a vertical one with 4, 4, 4, 0,
    // from the top clockwise.
    bar.setPadding({.top = isHorizontal ? bar.padding().top : scrollBarGutterSize,
                    .right = scrollBarGutterSize,
                    .bottom = scrollBarGutterSize,
                    .left = isHorizontal ? scrollBarGutterSize : bar.padding().left});
    bar.setThumbStyleName(isHorizontal ? THEME_STYLE_NAME_HORIZONTAL_SIMPLE_SCROLL_BAR_THUMB
                                       : THEME_STYLE_NAME_VERTICAL_SIMPLE_SCROLL_BAR_THUMB);
}

void Base::setHorizontalSimpleScrollBarThumbStyles(Button& thumb) {
    const Skin& skin = horizontalScrollBarThumbSkinTextures;
    // Thickness comes from the skin itself, while the length is set to a small gutter, so that the
    // natural size does not keep the thumb long when there is much to scroll.
    thumb.setSkins({skin.sized(smallGutterSize, skin.size.height())});
    thumb.setHasLabel(false);
}

void Base::setVerticalSimpleScrollBarThumbStyles(Button& thumb) {
    const Skin& skin = verticalScrollBarThumbSkinTextures;
    // As for the horizontal thumb with the axes swapped: the width is that of the skin and the
    // height is the short side.
    thumb.setSkins({skin.sized(skin.size.width(), smallGutterSize)});
    thumb.setHasLabel(false);
}

}  // namespace mirea
