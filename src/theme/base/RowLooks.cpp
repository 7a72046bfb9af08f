/*
 * Registers and defines the looks of list rows and of the headers and footers of grouped lists.
 * The row setters end in setRowStyles, which takes the skins of a row and derives the label
 * colours from them; the inset and picker rows then replace some of its settings. Headers and
 * footers build on each other in the same way, from the plain header to the plain footer and on to
 * the inset forms. In these chains the shared setter has to run first, since a later call replaces
 * what an earlier one has set.
 */
#include "kit/controls/GroupedList.h"
#include "kit/controls/GroupedListHeaderOrFooterRenderer.h"
#include "kit/controls/GroupedListItemRenderer.h"
#include "theme/base/BaseTinsmithMobileTheme.h"

namespace mirea {

using Base = BaseTinsmithMobileTheme;

void Base::addRowLooks() {
    addDefaultLook(&Base::setItemRendererStyles);
    // The setter takes the base type ListItemRenderer, so the grouped list's own row type is named
    // here to get the same default look.
    addDefaultLook<GroupedListItemRenderer>(&Base::setItemRendererStyles);
    addLook(GroupedList::STYLE_INSET_ITEM, &Base::setInsetGroupedListMiddleItemRendererStyles);
    addLook(GroupedList::STYLE_INSET_FIRST_ITEM, &Base::setInsetGroupedListFirstItemRendererStyles);
    addLook(GroupedList::STYLE_INSET_LAST_ITEM, &Base::setInsetGroupedListLastItemRendererStyles);
    addLook(GroupedList::STYLE_INSET_SINGLE_ITEM, &Base::setInsetGroupedListSingleItemRendererStyles);
    addLook(THEME_STYLE_NAME_PICKER_LIST_ITEM_RENDERER, &Base::setPickerListItemRendererStyles);
    addLook(THEME_STYLE_NAME_SPINNER_LIST_ITEM_RENDERER, &Base::setSpinnerListItemRendererStyles);
    addLook(ListItemRenderer::STYLE_ACCESSORY_LABEL, &Base::setItemRendererAccessoryLabelRendererStyles);
    addLook(ListItemRenderer::STYLE_ICON_LABEL, &Base::setItemRendererIconLabelStyles);
    addDefaultLook(&Base::setGroupedListHeaderRendererStyles);
    addLook(GroupedList::STYLE_FOOTER, &Base::setGroupedListFooterRendererStyles);
    addLook(GroupedList::STYLE_INSET_HEADER, &Base::setInsetGroupedListHeaderRendererStyles);
    addLook(GroupedList::STYLE_INSET_FOOTER, &Base::setInsetGroupedListFooterRendererStyles);
}

// The skins that are passed in also steer the label. A picker row, for example, gives a down skin
// but no selected one, so its label is dark while it is pressed and gets no dark format when it is
// selected.
void Base::setRowStyles(ListItemRenderer& row, const PerState<Skin>& skins) {
    row.setSkins(sized(skins, gridSize, gridSize));
    // The label turns dark in the states whose skin lights up.
    const auto darkOn = [this](const std::optional<Skin>& skin) {
        // A state without a skin gets no format at all here, rather than a copy of the light one.
        return skin ? std::optional(largeDarkElementFormat) : std::nullopt;
    };
    row.setLabelFormats({.up = largeLightElementFormat,
                         .down = darkOn(skins.down),
                         .disabled = largeDisabledElementFormat,
                         .selected = darkOn(skins.selected)});
    row.setAlign(Align::Start);
    row.setPadding(Padding::symmetric(smallGutterSize, gutterSize));
    row.setGap(gutterSize, gutterSize);
    row.setAccessoryGap(gutterSize);
    row.setMinSize(gridSize, gridSize);
    row.setMinTouchSize(gridSize, gridSize);
}

void Base::setItemRendererStyles(ListItemRenderer& row) {
    // Pressed and selected share one skin, so a row that is selected by a tap keeps the same
    // background throughout.
    const Skin& lit = itemRendererSelectedSkinTextures;
    setRowStyles(row, {.up = itemRendererUpSkinTextures, .down = lit, .selected = lit});
}

// The base of the four inset rows, which differ only in the two skins they pass. The up skin
// serves the resting row, and the other one both the pressed and the selected row.
void Base::setInsetGroupedListItemRendererStyles(GroupedListItemRenderer& row, const Skin& up, const Skin& selected) {
    setRowStyles(row, {.up = up, .down = selected, .selected = selected});
    // Replaces the even padding from setRowStyles and makes one side wider by smallGutterSize.
    // Group headers use the same four values.
    row.setPadding({smallGutterSize, gutterSize, smallGutterSize, gutterSize + smallGutterSize});
}

// A row between two others has no outer edge of the group to draw, so the skins of the plain list
// do for it.
void Base::setInsetGroupedListMiddleItemRendererStyles(GroupedListItemRenderer& row) {
    setInsetGroupedListItemRendererStyles(row, itemRendererUpSkinTextures, itemRendererSelectedSkinTextures);
}

void Base::setInsetGroupedListFirstItemRendererStyles(GroupedListItemRenderer& row) {
    setInsetGroupedListItemRendererStyles(row, insetItemRendererFirstUpSkinTextures,
                                          insetItemRendererFirstSelectedSkinTextures);
}

void Base::setInsetGroupedListLastItemRendererStyles(GroupedListItemRenderer& row) {
    setInsetGroupedListItemRendererStyles(row, insetItemRendererLastUpSkinTextures,
                                          insetItemRendererLastSelectedSkinTextures);
}

// The only row of a group is its first and its last at once, which is why it has skins of its own.
void Base::setInsetGroupedListSingleItemRendererStyles(GroupedListItemRenderer& row) {
    setInsetGroupedListItemRendererStyles(row, insetItemRendererSingleUpSkinTextures,
                                          insetItemRendererSingleSelectedSkinTextures);
}

void Base::setPickerListItemRendererStyles(ListItemRenderer& row) {
    // No selected skin is given, because the tick marks the chosen row instead.
    setRowStyles(row, {.up = itemRendererUpSkinTextures, .down = itemRendererSelectedSkinTextures});
    const Skin& tick = pickerListItemSelectedIconTexture;
    // Rows that are not selected get a transparent icon of the tick's size, so the label has the
    // same room whether or not the tick is shown.
    row.setIcons({.up = Skin::solid(Qt::transparent, tick.size), .selected = tick});
    row.setIconPosition(Button::IconPosition::Right);
    // Replaces the gap from setRowStyles. The unbounded value lets the tick move away from the
    // label to the far end of the row.
    row.setGap(Control::UNBOUNDED, gutterSize);
}

// With the up skin alone, neither the background nor the label changes when a row is pressed or
// selected.
void Base::setSpinnerListItemRendererStyles(ListItemRenderer& row) {
    setRowStyles(row, {itemRendererUpSkinTextures});
}

void Base::setItemRendererAccessoryLabelRendererStyles(TextRenderer& label) {
    label.setFormat(lightElementFormat);
}

void Base::setItemRendererIconLabelStyles(TextRenderer& label) {
    label.setFormat(lightElementFormat);
}

void Base::setGroupedListHeaderRendererStyles(GroupedListHeaderOrFooterRenderer& header) {
    // One pixel is enough for a plain colour, which can be stretched to any size without loss.
    header.setBackgroundSkin(Skin::solid(GROUPED_LIST_HEADER_BACKGROUND_COLOR, {1, 1}));
    header.setFormats({.up = lightUIElementFormat, .disabled = lightUIDisabledElementFormat});
    header.setPadding({smallGutterSize, gutterSize, smallGutterSize, gutterSize + smallGutterSize});
}

void Base::setGroupedListFooterRendererStyles(GroupedListHeaderOrFooterRenderer& footer) {
    // Taken over for its padding; the background and the formats are replaced below, so this call
    // has to stay first.
    setGroupedListHeaderRendererStyles(footer);
    footer.setBackgroundSkin(Skin::solid(GROUPED_LIST_FOOTER_BACKGROUND_COLOR, {1, 1}));
    footer.setFormats(
        {.up = lightElementFormat.aligned(Align::Center), .disabled = disabledElementFormat.aligned(Align::Center)});
}

void Base::setInsetGroupedListHeaderRendererStyles(GroupedListHeaderOrFooterRenderer& header) {
    setGroupedListHeaderRendererStyles(header);
    // The empty skin takes away the background that the plain header has just set.
    header.setBackgroundSkin({});
    header.setMinSize(controlSize, controlSize);
}

void Base::setInsetGroupedListFooterRendererStyles(GroupedListHeaderOrFooterRenderer& footer) {
    // Brings the centred formats of the plain footer and, through it, the padding of the plain
    // header. Only the background is then removed and a minimum size added.
    setGroupedListFooterRendererStyles(footer);
    footer.setBackgroundSkin({});
    footer.setMinSize(controlSize, controlSize);
}

}  // namespace mirea
