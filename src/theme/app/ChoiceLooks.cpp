/*
 * Registers the looks of the lists and pickers from which a user chooses, and holds the setters
 * behind them. addChoiceLooks() ties each style name to a setter. The setters refer to one another
 * by those names: a list look names the look of its rows, and a picker look names that of its
 * button and that of its list. A name given to a control therefore has to be the same constant
 * under which the matching setter is registered. Shared helpers do most of the work, and a setter
 * that needs something else calls its helper first and then overrides single values.
 */
#include "kit/controls/PickerList.h"
#include "theme/app/CustomTheme.h"

namespace mirea {
namespace {

// The number is read and printed again rather than copied, so "012" gives "【12】". Text that is
// empty or not a whole number makes toInt() return 0, and the row then shows "【0】".
QString countText(const Record& row) {
    return "【" + QString::number(row.text("cnt").toInt()) + "】";
}

// The brackets are added whatever the field holds, so an empty ward gives "()".
QString wardText(const Record& row) {
    return "(" + row.text("ward") + ")";
}

// The 20 between tiles and the 20 around them count towards the width of the list, so they limit
// how wide the rows may be; see the fixed widths in the row setters. Stretching lets a tile with a
// short label fill the height of its row beside one whose label wraps.
TiledRowsLayout tiles(int columns) {
    return {.columns = columns,
            .horizontalGap = 20,
            .verticalGap = 20,
            .padding = Padding::all(20),
            .tileVerticalAlign = Align::Stretch};
}

// Common to the tiled and the vertical lists. `rowStyleName` has to be a name that
// addChoiceLooks() registers for a row setter, since the rows get their look through it and not
// from here.
void setChoiceListStyles(List& list, const Layout& layout, std::string_view rowStyleName) {
    // The list does not scroll by itself, so a long one relies on what holds it for room or for
    // scrolling.
    list.setVerticalScrollPolicy(ScrollPolicy::Off);
    list.setLayout(layout);
    list.setItemRendererStyleName(rowStyleName);
    list.flatten();
}

// Goes beyond the tiled lists in two ways: several rows can be selected at once, and the list
// takes 90 percent of the width, which is why its rows are given no fixed width.
void setEstateListStyles(List& list, std::string_view rowStyleName) {
    setChoiceListStyles(list, VerticalLayout{.gap = 10, .align = Align::Stretch, .padding = {20, 10, 10, 10}},
                        rowStyleName);
    list.setSelectionMode(SelectionMode::Multiple);
    list.setPercentWidth(90);
}

}  // namespace

void CustomTheme::addChoiceLooks() {
    addLook(TILEROWS_LIST, &CustomTheme::setTileRowsListStyles);
    addLook(TILEROWS_LIST_ITEM_RENDERER, &CustomTheme::setTileRowsListItemRendererStyles);
    addLook(STATION_SCREEN_TILEROWS_LIST, &CustomTheme::setStationScreenTileRowsListStyles);
    addLook(STATION_SCREEN_TILEROWS_LIST_ITEM_RENDERER, &CustomTheme::setStationScreenTileRowsListItemRendererStyles);
    addLook(CONDITION_SCREEN_TILEROWS_LIST, &CustomTheme::setConditionScreenTileRowsListStyles);
    addLook(CONDITION_SCREEN_TILEROWS_LIST_ITEM_RENDERER,
            &CustomTheme::setConditionScreenTileRowsListItemRendererStyles);
    addLook(ARTICLE_NAME_SCREEN_CUSTOM_LIST, &CustomTheme::setArticleNameScreenListStyles);
    addLook(ARTICLE_NAME_SCREEN_CUSTOM_LIST_ITEM_RENDERER, &CustomTheme::setArticleNameScreenLisItemRendererStyles);
    addLook(EDIT_CONDITION_SCREEN_CUSTOM_LIST, &CustomTheme::setEditConditionScreenListStyles);
    // The constant is spelt EDITE here and EDIT in the list's own name.
    // setEditConditionScreenListStyles() uses the same spelling for its rows, and the two must
    // stay alike for the rows to find this look.
    addLook(EDITE_CONDITION_SCREEN_CUSTOM_LIST_ITEM_RENDERER,
            &CustomTheme::setEditConditionScreenLisItemRendererStyles);
    addLook(SORT_PICKER_LIST, &CustomTheme::setSortPickerListStyles);
    addLook(SORT_TRIGGERED_BUTTON, &CustomTheme::setSortTriggeredButtonStyles);
    addLook(CONDITION_SCREEN_PICKER_LIST, &CustomTheme::setConditionScreenPickerListStyles);
    addLook(CONDITION_SCREEN_PICKER_LIST_BUTTON, &CustomTheme::setConditionScreenPickerListButtonStyles);
    addLook(TRIAL_APPLICATION_SCREEN_PICKER_LIST, &CustomTheme::setPrivateViewPickerListStyles);
    addLook(TRIAL_APPLICATION_SCREEN_PICKER_LIST_BUTTON, &CustomTheme::setPrivateViewPickerListButtonStyles);
    addLook(TRIAL_APPLICATION_SCREEN_PICKER_LIST_TIME, &CustomTheme::setPrivateViewPickerListTimeStyles);
    addLook(TRIAL_APPLICATION_SCREEN_PICKER_LIST_TIME_BUTTON, &CustomTheme::setPrivateViewPickerListTimeButtonStyles);
}

// Choice lists

void CustomTheme::setTileRowsListStyles(List& list) {
    // Three columns go with the 180 wide rows of this list. Changing the number of columns means
    // changing the width in setTileRowsListItemRendererStyles() too.
    setChoiceListStyles(list, tiles(3), TILEROWS_LIST_ITEM_RENDERER);
}

void CustomTheme::setStationScreenTileRowsListStyles(List& list) {
    setChoiceListStyles(list, tiles(2), STATION_SCREEN_TILEROWS_LIST_ITEM_RENDERER);
}

void CustomTheme::setConditionScreenTileRowsListStyles(List& list) {
    setChoiceListStyles(list, tiles(2), CONDITION_SCREEN_TILEROWS_LIST_ITEM_RENDERER);
}

void CustomTheme::setArticleNameScreenListStyles(List& list) {
    setEstateListStyles(list, ARTICLE_NAME_SCREEN_CUSTOM_LIST_ITEM_RENDERER);
}

void CustomTheme::setEditConditionScreenListStyles(List& list) {
    setEstateListStyles(list, EDITE_CONDITION_SCREEN_CUSTOM_LIST_ITEM_RENDERER);
}

// Their rows

void CustomTheme::setChoiceRowStyles(ListItemRenderer& row, qreal labelSize) {
    // One skin serves three states. A row keeps its picture when a press turns into a selection,
    // and a disabled row looks like a selected one.
    const Skin lit = nineSlice("btn_scale9_background_selected");
    row.setSkins({.up = nineSlice("btn_scale9_background"), .down = lit, .disabled = lit, .selected = lit});
    row.setFilter(dropShadow());
    row.setPadding(20);
    row.setLabelField("text");
    row.setLabelFormat(bold(labelSize, _baseLabelColor).aligned(Align::Center));
    row.setWordWrap(true);
}

// Builds on setChoiceRowStyles() and then replaces its label field, its centred format and its
// alignment, so the call has to come first. The label moves to the start of the row, with the
// accessory text in a smaller 20 beside the 25 of the name. `accessory` is a plain function
// pointer: it can compute only from the record it is given, and a lambda passed for it must
// capture nothing.
void CustomTheme::setNamedChoiceRowStyles(ListItemRenderer& row, QString (*accessory)(const Record&)) {
    setChoiceRowStyles(row, 25);
    row.setLabelField("name");
    row.setLabelFormat(bold(25, _baseLabelColor));
    row.setAlign(Align::Start);
    row.setAccessoryLabelFunction(accessory).setFormat(bold(20, _baseLabelColor));
}

void CustomTheme::setTileRowsListItemRendererStyles(ListItemRenderer& row) {
    setChoiceRowStyles(row, 25);
    // Three tiles take 3 x 180 = 540, the two gaps 40 and the padding 40, which makes 620. That
    // stays within the 640 given to the screen header's skin in FrameLooks.cpp.
    row.setFixedWidth(180);
}

void CustomTheme::setStationScreenTileRowsListItemRendererStyles(ListItemRenderer& row) {
    setNamedChoiceRowStyles(row, countText);
    // Two tiles take 2 x 275 = 550, the gap 20 and the padding 40, which makes 610.
    row.setFixedWidth(275);
}

void CustomTheme::setConditionScreenTileRowsListItemRendererStyles(ListItemRenderer& row) {
    setChoiceRowStyles(row, 17);
    row.setFixedWidth(275);
    // Replaces the even padding of 20 set by setChoiceRowStyles(), so it has to follow that call.
    // The width is that of the station tiles, as both lists have two columns.
    row.setPadding(Padding::symmetric(20, 10));
}

void CustomTheme::setArticleNameScreenLisItemRendererStyles(ListItemRenderer& row) {
    // Puts the ward before the count: a ward of "A" and a count of "3" give "(A)【3】". The lambda
    // captures nothing, so it converts to the function pointer that the helper takes.
    setNamedChoiceRowStyles(row, [](const Record& estate) { return wardText(estate) + countText(estate); });
}

void CustomTheme::setEditConditionScreenLisItemRendererStyles(ListItemRenderer& row) {
    setNamedChoiceRowStyles(row, wardText);
}

// Pickers

void CustomTheme::setSortPickerListStyles(PickerList& picker) {
    picker.setButtonStyleName(SORT_TRIGGERED_BUTTON);
    // The pickers set up below use this list look as well, so a change to it shows in all of them.
    picker.setListStyleName(CUSTOM_DRWERS_LIST);
}

void CustomTheme::setSortTriggeredButtonStyles(Button& button) {
    button.setSkins({nineSlice("btn_header_scale9_picker_list")});
    button.setPadding(20);
    button.setLabelFormat(bold(20, WHITE));
    button.setFilter(dropShadow());
}

void CustomTheme::setConditionScreenPickerListStyles(PickerList& picker) {
    picker.setButtonStyleName(CONDITION_SCREEN_PICKER_LIST_BUTTON);
    picker.setListStyleName(CUSTOM_DRWERS_LIST);
}

void CustomTheme::setConditionScreenPickerListButtonStyles(Button& button) {
    setLabelButtonStyles(button, 20, bold(25, _baseLabelColor));
    // Sets a least width of 180, so that a short choice does not shrink the button below it. The
    // zero puts no lower bound on the height.
    button.setMinSize(180, 0);
}

void CustomTheme::setPrivateViewPickerListStyles(PickerList& picker) {
    picker.setLabelField("month2");
    picker.setPrompt("選択してください");
    // Belongs with the prompt: the prompt stands for a choice not yet made, so the picker must not
    // begin with an item already selected.
    picker.setStartsWithoutChoice(true);
    picker.setButtonStyleName(TRIAL_APPLICATION_SCREEN_PICKER_LIST_BUTTON);
    picker.setListStyleName(CUSTOM_DRWERS_LIST);
}

void CustomTheme::setPrivateViewPickerListButtonStyles(Button& button) {
    // The skins go by position here, unlike the named states in setChoiceRowStyles(), so their
    // order carries the meaning.
    button.setSkins({nineSlice("btn_scale9_background"), nineSlice("btn_scale9_background_selected"),
                     nineSlice("btn_scale9_background_disabled")});
    button.setPadding(20);
    button.setFilter(dropShadow());
    button.setLabelFormats({.up = bold(25), .disabled = bold(25, 0xCCCCCC)});
}

// Takes over the prompt, the empty start and the list look of the other picker, then replaces the
// label field and the button look. Called last, the shared setter would put "month2" back.
void CustomTheme::setPrivateViewPickerListTimeStyles(PickerList& picker) {
    setPrivateViewPickerListStyles(picker);
    picker.setLabelField("times");
    picker.setButtonStyleName(TRIAL_APPLICATION_SCREEN_PICKER_LIST_TIME_BUTTON);
}

// Has a style name of its own but the same result, so a change to the shared setter shows on both
// buttons.
void CustomTheme::setPrivateViewPickerListTimeButtonStyles(Button& button) {
    setPrivateViewPickerListButtonStyles(button);
}

}  // namespace mirea
