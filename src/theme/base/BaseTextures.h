/*
 * Looks up the base theme's pictures by name in an atlas and wraps each one as a fixed picture, a
 * nine-slice or a three-slice skin. Creating the struct with an atlas and a texture scale runs the
 * whole lookup through the member initialisers. Later changes to `atlas` or `textureScale` do not
 * refresh skins that already exist, so the theme assigns a newly built struct instead. Assigning
 * an empty one drops the pictures again.
 */
#pragma once

#include "kit/assets/TextureAtlas.h"
#include "kit/display/Skin.h"

namespace mirea {

/// The pictures of the base atlas, each as a skin at its natural size. Without an atlas they are all empty.
struct BaseTextures {
    // The grids give x, y, width and height of the middle piece, the part that stretches. Here it
    // runs from 5 to 27 both ways, leaving a border of 5 at the left and top and whatever lies
    // beyond 27 at the right and bottom. If a picture is redrawn with other borders, its grid has
    // to change with it.
    static constexpr QRectF DEFAULT_SCALE9_GRID{5, 5, 22, 22};
    static constexpr QRectF BUTTON_SCALE9_GRID{5, 5, 50, 50};
    // The borders are 8 wide here instead of 5, with the middle running from 8 to 52, so selected
    // button pictures must not share the plain button grid.
    static constexpr QRectF BUTTON_SELECTED_SCALE9_GRID{8, 8, 44, 44};
    // Starts at y = 0, so there is no separate top strip, and the stretching column is just 2
    // wide, from x = 3 to 5.
    static constexpr QRectF ITEM_RENDERER_SCALE9_GRID{3, 0, 2, 82};
    // The first row of an inset group keeps a 13 high strip at the top, and its middle runs from y
    // = 13 to 83.
    static constexpr QRectF INSET_ITEM_RENDERER_FIRST_SCALE9_GRID{13, 13, 3, 70};
    // With y at 0 there is no fixed top strip; the middle ends at 75 and what lies below it is
    // kept as the bottom edge.
    static constexpr QRectF INSET_ITEM_RENDERER_LAST_SCALE9_GRID{13, 0, 3, 75};
    // A row that is alone in its group keeps a fixed strip at both ends: 13 at the top, and the
    // part below 13 + 62 = 75 at the bottom.
    static constexpr QRectF INSET_ITEM_RENDERER_SINGLE_SCALE9_GRID{13, 13, 3, 62};
    static constexpr QRectF TAB_SCALE9_GRID{19, 19, 50, 50};
    static constexpr QRectF SPINNER_LIST_SELECTION_OVERLAY_SCALE9_GRID{3, 9, 1, 70};
    // Three-slice skins are cut along one direction only. The first region is 24 long and the
    // second 6, so the third begins at 24 + 6 = 30.
    static constexpr qreal BACK_BUTTON_SCALE3_REGION1 = 24;
    static constexpr qreal BACK_BUTTON_SCALE3_REGION2 = 6;
    // The first region is 6 here against 24 for the back button, so the two sets of constants are
    // not interchangeable.
    static constexpr qreal FORWARD_BUTTON_SCALE3_REGION1 = 6;
    static constexpr qreal FORWARD_BUTTON_SCALE3_REGION2 = 6;
    static constexpr qreal SCROLL_BAR_THUMB_REGION1 = 5;
    static constexpr qreal SCROLL_BAR_THUMB_REGION2 = 14;

    // A null atlas yields a default-constructed Texture, which lets the struct be created before
    // an atlas is loaded and lets dispose reset it with `{}`.
    Texture texture(std::string_view name) const { return atlas ? atlas->getTexture(name) : Texture(); }
    Skin picture(std::string_view name) const { return Skin::picture(texture(name), textureScale); }
    // Adds the current textureScale to the name and grid, so the calls below need not repeat it
    // and the slices share one scale with the pictures.
    Skin nineSlice(std::string_view name, const QRectF& grid) const {
        return Skin::nineSlice(texture(name), grid, textureScale);
    }
    Skin threeSlice(std::string_view name, Qt::Orientation direction, qreal first, qreal second) const {
        return Skin::threeSlice(texture(name), direction, first, second, textureScale);
    }

    // This pointer and the scale must stay ahead of the skins: their initialisers call texture(),
    // which reads both the pointer and the names in declaration order. The struct does not delete
    // the atlas.
    const TextureAtlas* atlas = nullptr;
    qreal textureScale = 1;

    // The same atlas picture serves three members: stretched as a nine-slice for backgrounds, and
    // at its natural size as the unselected radio and check icons. Replacing it changes all three.
    Skin backgroundSkinTextures = nineSlice("background-skin", DEFAULT_SCALE9_GRID);
    Skin radioUpIconTexture = picture("background-skin");
    Skin checkUpIconTexture = picture("background-skin");
    Skin backgroundInsetSkinTextures = nineSlice("background-inset-skin", DEFAULT_SCALE9_GRID);
    // The unselected icons borrow the background pictures in the down and disabled states as well,
    // so there are no separate atlas entries for them.
    Skin radioDownIconTexture = picture("background-down-skin");
    Skin checkDownIconTexture = picture("background-down-skin");
    Skin backgroundDisabledSkinTextures = nineSlice("background-disabled-skin", DEFAULT_SCALE9_GRID);
    Skin radioDisabledIconTexture = picture("background-disabled-skin");
    Skin checkDisabledIconTexture = picture("background-disabled-skin");
    Skin backgroundFocusedSkinTextures = nineSlice("background-focused-skin", DEFAULT_SCALE9_GRID);
    Skin backgroundPopUpSkinTextures = nineSlice("background-popup-skin", DEFAULT_SCALE9_GRID);
    Skin buttonUpSkinTextures = nineSlice("button-up-skin", BUTTON_SCALE9_GRID);
    Skin buttonDownSkinTextures = nineSlice("button-down-skin", BUTTON_SCALE9_GRID);
    Skin buttonDisabledSkinTextures = nineSlice("button-disabled-skin", BUTTON_SCALE9_GRID);
    // Selected buttons have an up and a disabled picture here but no down one.
    Skin buttonSelectedUpSkinTextures = nineSlice("button-selected-up-skin", BUTTON_SELECTED_SCALE9_GRID);
    Skin buttonSelectedDisabledSkinTextures = nineSlice("button-selected-disabled-skin", BUTTON_SELECTED_SCALE9_GRID);
    // The call-to-action and danger buttons bring only up and down pictures; there is no disabled
    // picture specific to them.
    Skin buttonCallToActionUpSkinTextures = nineSlice("button-call-to-action-up-skin", BUTTON_SCALE9_GRID);
    Skin buttonCallToActionDownSkinTextures = nineSlice("button-call-to-action-down-skin", BUTTON_SCALE9_GRID);
    Skin buttonDangerUpSkinTextures = nineSlice("button-danger-up-skin", BUTTON_SCALE9_GRID);
    Skin buttonDangerDownSkinTextures = nineSlice("button-danger-down-skin", BUTTON_SCALE9_GRID);
    // Cut in three along the horizontal, so the button can grow in width while its end pieces keep
    // their length.
    Skin buttonBackUpSkinTextures =
        threeSlice("button-back-up-skin", Qt::Horizontal, BACK_BUTTON_SCALE3_REGION1, BACK_BUTTON_SCALE3_REGION2);
    Skin buttonBackDownSkinTextures =
        threeSlice("button-back-down-skin", Qt::Horizontal, BACK_BUTTON_SCALE3_REGION1, BACK_BUTTON_SCALE3_REGION2);
    Skin buttonBackDisabledSkinTextures =
        threeSlice("button-back-disabled-skin", Qt::Horizontal, BACK_BUTTON_SCALE3_REGION1, BACK_BUTTON_SCALE3_REGION2);
    Skin buttonForwardUpSkinTextures = threeSlice("button-forward-up-skin", Qt::Horizontal,
                                                  FORWARD_BUTTON_SCALE3_REGION1, FORWARD_BUTTON_SCALE3_REGION2);
    Skin buttonForwardDownSkinTextures = threeSlice("button-forward-down-skin", Qt::Horizontal,
                                                    FORWARD_BUTTON_SCALE3_REGION1, FORWARD_BUTTON_SCALE3_REGION2);
    Skin buttonForwardDisabledSkinTextures = threeSlice("button-forward-disabled-skin", Qt::Horizontal,
                                                        FORWARD_BUTTON_SCALE3_REGION1, FORWARD_BUTTON_SCALE3_REGION2);
    // Tabs have pictures for down, selected and selected-disabled; the plain up state has none in
    // this struct.
    Skin tabDownSkinTextures = nineSlice("tab-down-skin", TAB_SCALE9_GRID);
    Skin tabSelectedSkinTextures = nineSlice("tab-selected-skin", TAB_SCALE9_GRID);
    Skin tabSelectedDisabledSkinTextures = nineSlice("tab-selected-disabled-skin", TAB_SCALE9_GRID);
    Skin pickerListButtonIconTexture = picture("picker-list-icon");
    Skin pickerListButtonIconDisabledTexture = picture("picker-list-icon-disabled");
    Skin pickerListItemSelectedIconTexture = picture("picker-list-item-selected-icon");
    Skin spinnerListSelectionOverlaySkinTextures =
        nineSlice("spinner-list-selection-overlay-skin", SPINNER_LIST_SELECTION_OVERLAY_SCALE9_GRID);
    // Selected radios and checks have atlas pictures of their own, unlike the unselected ones
    // above.
    Skin radioSelectedUpIconTexture = picture("radio-selected-up-icon");
    Skin radioSelectedDownIconTexture = picture("radio-selected-down-icon");
    Skin radioSelectedDisabledIconTexture = picture("radio-selected-disabled-icon");
    Skin checkSelectedUpIconTexture = picture("check-selected-up-icon");
    Skin checkSelectedDownIconTexture = picture("check-selected-down-icon");
    Skin checkSelectedDisabledIconTexture = picture("check-selected-disabled-icon");
    Skin pageIndicatorSelectedSkinTexture = picture("page-indicator-selected-skin");
    Skin pageIndicatorNormalSkinTexture = picture("page-indicator-normal-skin");
    Skin searchIconTexture = picture("search-icon");
    Skin searchIconDisabledTexture = picture("search-icon-disabled");
    Skin itemRendererUpSkinTextures = nineSlice("list-item-up-skin", ITEM_RENDERER_SCALE9_GRID);
    Skin itemRendererSelectedSkinTextures = nineSlice("list-item-selected-skin", ITEM_RENDERER_SCALE9_GRID);
    // Inset groups distinguish the first, the last and a single row, each with an up and a
    // selected picture. A skin must go with the grid of its own position, because the fixed strips
    // differ.
    Skin insetItemRendererFirstUpSkinTextures =
        nineSlice("list-inset-item-first-up-skin", INSET_ITEM_RENDERER_FIRST_SCALE9_GRID);
    Skin insetItemRendererFirstSelectedSkinTextures =
        nineSlice("list-inset-item-first-selected-skin", INSET_ITEM_RENDERER_FIRST_SCALE9_GRID);
    Skin insetItemRendererLastUpSkinTextures =
        nineSlice("list-inset-item-last-up-skin", INSET_ITEM_RENDERER_LAST_SCALE9_GRID);
    Skin insetItemRendererLastSelectedSkinTextures =
        nineSlice("list-inset-item-last-selected-skin", INSET_ITEM_RENDERER_LAST_SCALE9_GRID);
    Skin insetItemRendererSingleUpSkinTextures =
        nineSlice("list-inset-item-single-up-skin", INSET_ITEM_RENDERER_SINGLE_SCALE9_GRID);
    Skin insetItemRendererSingleSelectedSkinTextures =
        nineSlice("list-inset-item-single-selected-skin", INSET_ITEM_RENDERER_SINGLE_SCALE9_GRID);
    Skin headerBackgroundSkinTexture = picture("header-background-skin");
    Skin calloutTopArrowSkinTexture = picture("callout-arrow-top-skin");
    Skin calloutRightArrowSkinTexture = picture("callout-arrow-right-skin");
    Skin calloutBottomArrowSkinTexture = picture("callout-arrow-bottom-skin");
    Skin calloutLeftArrowSkinTexture = picture("callout-arrow-left-skin");
    // Both thumbs use the same region lengths, 5 and 14, and differ in the direction of the cut:
    // the horizontal one is measured along its width, the vertical one along its height.
    Skin horizontalScrollBarThumbSkinTextures = threeSlice("horizontal-scroll-bar-thumb-skin", Qt::Horizontal,
                                                           SCROLL_BAR_THUMB_REGION1, SCROLL_BAR_THUMB_REGION2);
    Skin verticalScrollBarThumbSkinTextures =
        threeSlice("vertical-scroll-bar-thumb-skin", Qt::Vertical, SCROLL_BAR_THUMB_REGION1, SCROLL_BAR_THUMB_REGION2);
    Skin listDrillDownAccessoryTexture = picture("list-accessory-drill-down-icon");
    Skin playPauseButtonPlayUpIconTexture = picture("play-pause-toggle-button-play-up-icon");
    Skin playPauseButtonPlayDownIconTexture = picture("play-pause-toggle-button-play-down-icon");
    Skin playPauseButtonPauseUpIconTexture = picture("play-pause-toggle-button-pause-up-icon");
    Skin playPauseButtonPauseDownIconTexture = picture("play-pause-toggle-button-pause-down-icon");
    // The overlay variant covers only the play icon; there is no overlay pause picture.
    Skin overlayPlayPauseButtonPlayUpIconTexture = picture("overlay-play-pause-toggle-button-play-up-icon");
    Skin overlayPlayPauseButtonPlayDownIconTexture = picture("overlay-play-pause-toggle-button-play-down-icon");
    Skin fullScreenToggleButtonEnterUpIconTexture = picture("full-screen-toggle-button-enter-up-icon");
    Skin fullScreenToggleButtonEnterDownIconTexture = picture("full-screen-toggle-button-enter-down-icon");
    Skin fullScreenToggleButtonExitUpIconTexture = picture("full-screen-toggle-button-exit-up-icon");
    Skin fullScreenToggleButtonExitDownIconTexture = picture("full-screen-toggle-button-exit-down-icon");
    Skin muteToggleButtonMutedUpIconTexture = picture("mute-toggle-button-muted-up-icon");
    Skin muteToggleButtonMutedDownIconTexture = picture("mute-toggle-button-muted-down-icon");
    Skin muteToggleButtonLoudUpIconTexture = picture("mute-toggle-button-loud-up-icon");
    Skin muteToggleButtonLoudDownIconTexture = picture("mute-toggle-button-loud-down-icon");
    // The volume tracks are plain pictures and not slices, so they have no fixed borders to
    // protect them from distortion if they are resized.
    Skin volumeSliderMinimumTrackSkinTexture = picture("volume-slider-minimum-track-skin");
    Skin volumeSliderMaximumTrackSkinTexture = picture("volume-slider-maximum-track-skin");
};

}  // namespace mirea
