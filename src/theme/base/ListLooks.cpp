/*
 * Dresses lists, grouped lists, spinner lists, picker lists and page indicators. Rows are not
 * styled here directly: a list gets style names for its renderers, and the looks under those names
 * do the rest. The picker list is set up in two steps, first the picker itself and later, through
 * a stored function, the list that it pops up, with one form for tablets and another for other
 * devices.
 */
#include "kit/controls/GroupedList.h"
#include "kit/controls/PageIndicator.h"
#include "kit/controls/PickerList.h"
#include "kit/controls/SpinnerList.h"
#include "kit/display/Stage.h"
#include "theme/base/BaseTinsmithMobileTheme.h"

namespace mirea {

using Base = BaseTinsmithMobileTheme;

void Base::addListLooks() {
    addDefaultLook(&Base::setListStyles);
    addDefaultLook(&Base::setGroupedListStyles);
    addLook(GroupedList::STYLE_INSET, &Base::setInsetGroupedListStyles);
    addDefaultLook(&Base::setSpinnerListStyles);
    addDefaultLook(&Base::setPickerListStyles);
    addLook(PickerList::STYLE_BUTTON, &Base::setPickerListButtonStyles);
    addLook<ToggleButton>(PickerList::STYLE_BUTTON, &Base::setPickerListButtonStyles);
    addDefaultLook(&Base::setPageIndicatorStyles);
    // The looks of the rows are registered from here, so a caller of addListLooks must not
    // register them again.
    addRowLooks();
}

void Base::setListStyles(List& list) {
    setScrollerStyles(list);
    // A plain colour has no size of its own, so one grid square is given as the natural size.
    list.setBackgroundSkin(Skin::solid(LIST_BACKGROUND_COLOR, {gridSize, gridSize}));
}

void Base::setGroupedListStyles(GroupedList& list) {
    setScrollerStyles(list);
    list.setBackgroundSkin(Skin::solid(LIST_BACKGROUND_COLOR, {gridSize, gridSize}));
}

void Base::setInsetGroupedListStyles(GroupedList& list) {
    using enum GroupedList::Role;
    // Each role gets its own name, so that the first, last and only row of a group can look
    // different from those in the middle.
    list.setRendererStyleName(Item, GroupedList::STYLE_INSET_ITEM);
    list.setRendererStyleName(FirstItem, GroupedList::STYLE_INSET_FIRST_ITEM);
    list.setRendererStyleName(LastItem, GroupedList::STYLE_INSET_LAST_ITEM);
    list.setRendererStyleName(SingleItem, GroupedList::STYLE_INSET_SINGLE_ITEM);
    list.setRendererStyleName(Header, GroupedList::STYLE_INSET_HEADER);
    list.setRendererStyleName(Footer, GroupedList::STYLE_INSET_FOOTER);
    // The padding sets the groups in from the edges of the list, while the rows still stretch over
    // the width that remains.
    list.setLayout(VerticalLayout{.align = Align::Stretch, .padding = Padding::all(smallGutterSize)});
}

void Base::setSpinnerListStyles(SpinnerList& list) {
    setListStyles(list);
    // setListStyles has already given the spinner the scroll bars and background of a plain list;
    // these two lines add what is special to it.
    list.setItemRendererStyleName(THEME_STYLE_NAME_SPINNER_LIST_ITEM_RENDERER);
    list.setSelectionOverlaySkin(spinnerListSelectionOverlaySkinTextures);
}

void Base::setPickerListStyles(PickerList& picker) {
    const bool isTablet = Stage::current().density().isTablet;
    picker.setUsesCallout(isTablet);
    picker.setPopUpMargin(gutterSize);
    // The function holds `this` and a copy of the tablet flag, so the theme has to outlive each
    // picker that may still call it.
    picker.setListSetUp([this, isTablet](List& list) {
        list.setLayout(VerticalLayout{.align = Align::Stretch, .verticalAlign = Align::End});
        list.setVerticalScrollPolicy(ScrollPolicy::On);
        if (isTablet) {
            // In a callout the list is at least popUpFillSize wide and at most that high; its
            // width has no upper bound.
            list.setMinSize(popUpFillSize, 0);
            list.setMaxSize(Control::UNBOUNDED, popUpFillSize);
        } else {
            // Without a callout around it, the list needs a background and padding of its own.
            list.setBackgroundSkin(backgroundSkinTextures.sized(gridSize, gridSize));
            list.setPadding(smallGutterSize);
        }
        list.setItemRendererStyleName(THEME_STYLE_NAME_PICKER_LIST_ITEM_RENDERER);
    });
}

void Base::setPickerListButtonStyles(Button& button) {
    setButtonStyles(button);
    button.setIcons({.up = pickerListButtonIconTexture, .disabled = pickerListButtonIconDisabledTexture});
    button.setIconPosition(Button::IconPosition::Right);
    // Replaces the small gaps that setButtonStyles has set through setButtonMetrics, so it has to
    // come after that call. The unbounded gap pushes the label and the icon on the right apart.
    button.setGap(Control::UNBOUNDED, gutterSize);
}

void Base::setPageIndicatorStyles(PageIndicator& indicator) {
    indicator.setSymbols(pageIndicatorNormalSkinTexture, pageIndicatorSelectedSkinTexture);
    indicator.setGap(smallGutterSize);
    indicator.setPadding(smallGutterSize);
    // Twice the small control size in both directions: if that size is 12, the touch area is at
    // least 24 by 24.
    indicator.setMinTouchSize(2 * smallControlSize, 2 * smallControlSize);
}

}  // namespace mirea
