/*
 * Puts the looks of the base theme on dark sheets and those of the app on white ones. A test calls
 * sheet(), fills it through row() or directly, and ends in exhibit(), which fails where an item
 * leaves the stage or a text is cut. row() adds to the sheet that sheet() made last, so sheet()
 * has to come first. The helpers give the states with setters and not by touch, so one sheet can
 * hold pressed, disabled and selected controls side by side.
 */
#include "support/ui/GalleryTest.h"

#include "kit/controls/Alert.h"
#include "kit/controls/Callout.h"
#include "kit/controls/Drawers.h"
#include "kit/controls/FullScreenToggleButton.h"
#include "kit/controls/Label.h"
#include "kit/controls/MuteToggleButton.h"
#include "kit/controls/NumericStepper.h"
#include "kit/controls/PanelScreen.h"
#include "kit/controls/PlayPauseToggleButton.h"
#include "kit/controls/ProgressBarControl.h"
#include "kit/controls/ScrollScreen.h"
#include "kit/controls/SeekSlider.h"
#include "kit/controls/TabBar.h"
#include "kit/controls/ToggleSwitch.h"
#include "kit/controls/VolumeSlider.h"

namespace mirea {
namespace {

using Names = std::initializer_list<std::string_view>;

// Long and without spaces, so it has to break between characters wherever it does not fit on one
// line.
const QString PARAGRAPH = "お申込みの内容をご確認のうえ、画面の下のボタンを押してください。";

/// Adds a button in each of its states: up, down and disabled.
template <class T = Button, class... Args>
std::vector<T*> addStates(LayoutGroup& line, const Args&... args) {
    // A braced list is evaluated from left to right, so the buttons stand in the order of the
    // states set below: up, down, disabled.
    const std::vector<T*> buttons{&line.add<T>(args...), &line.add<T>(args...), &line.add<T>(args...)};
    buttons[1]->setDown(true);
    buttons[2]->setEnabled(false);
    return buttons;
}

/// Adds a toggle in each of its states, and then in each again while selected.
template <class T = ToggleButton, class... Args>
void addToggleStates(LayoutGroup& line, const Args&... args) {
    addStates<T>(line, args...);
    // Makes six toggles in all. Both halves get the same arguments, so they differ in nothing but
    // the selection.
    for (T* toggle : addStates<T>(line, args...)) {
        toggle->setSelected(true);
    }
}

/// Adds an enabled and a disabled control that stand at 60% of their range.
template <class T, class... Args>
void addRanges(LayoutGroup& line, const Args&... args) {
    for (const bool enabled : {true, false}) {
        auto& control = line.add<T>(args...);
        // Counts from 0: a maximum of 100 gives 60. With another minimum this would not be 60% of
        // the way.
        control.setValue(0.6 * control.range().maximum);
        control.setEnabled(enabled);
    }
}

// Replaces the container's layout. For 5 labels the gaps and the padding take 4 × 10 + 2 × 10 = 60
// units of height, and the wrapped text comes on top of that.
void addParagraphs(ScrollContainer& container, std::string_view styleName, int count) {
    container.setLayout(VerticalLayout{.gap = 10, .padding = Padding::all(10)});
    for (int i = 0; i < count; ++i) {
        container.add<Label>(styleName, PARAGRAPH).setWordWrap(true);
    }
}

TEST_F(GalleryTest, BaseButtons) {
    auto& column = sheet(DARK);
    for (const auto name : Names{"", Button::STYLE_CALL_TO_ACTION, Button::STYLE_QUIET, Button::STYLE_DANGER,
                                 Button::STYLE_BACK, Button::STYLE_FORWARD}) {
        addStates(row(), name, QString("ボタン Ag"));
    }
    for (const auto name : Names{"", Button::STYLE_QUIET, ButtonGroup::STYLE_BUTTON}) {
        addToggleStates(row(), name, QString("選"));
    }
    column.add<ButtonGroup>(std::vector<ButtonGroup::Item>{{"ボタングループ"}});
    for (const bool enabled : {true, false}) {
        auto& bar = column.add<TabBar>(QStringList{"選択中", "押下中", "タブ"});
        bar.setPercentWidth(100);
        bar.setEnabled(enabled);
        // The labels name the states: the first tab is to be selected, which no call here does,
        // the second is pressed by this line, and the third is plain. at(1) counts the buttons
        // inside this bar alone, and throws if there are fewer than two.
        all<Button>(&bar).at(1)->setDown(true);
    }
    exhibit("base-buttons");
}

TEST_F(GalleryTest, BaseRangesAndMedia) {
    sheet(DARK);
    addRanges<ProgressBarControl>(row());
    addRanges<Slider>(row());
    addRanges<SeekSlider>(row());
    addRanges<VolumeSlider>(row());
    addRanges<NumericStepper>(row());
    // Kept in a variable, since another call of row() would start a new row, and the upright
    // controls share one.
    auto& upright = row();
    addRanges<ProgressBarControl>(upright, Qt::Vertical);
    addRanges<Slider>(upright, Qt::Vertical);
    addRanges<SeekSlider>(upright, Qt::Vertical);
    addToggleStates<ToggleSwitch>(upright.add<LayoutGroup>(TiledRowsLayout{.columns = 1, .verticalGap = 4}));
    addToggleStates<PlayPauseToggleButton>(row());
    addToggleStates<FullScreenToggleButton>(row());
    addToggleStates<MuteToggleButton>(row());
    addStates<PlayPauseToggleButton>(row(), PlayPauseToggleButton::STYLE_OVERLAY);
    exhibit("base-ranges");
}

TEST_F(GalleryTest, BaseContainersAndPopUps) {
    auto& column = sheet(DARK);
    for (const auto name : Names{Label::STYLE_HEADING, "", Label::STYLE_DETAIL}) {
        auto& line = row();
        line.add<Label>(name, QString("ラベル Label"));
        line.add<Label>(name, QString("無効 Disabled")).setEnabled(false);
    }
    auto& header = column.add<Header>(QString("ヘッダー"));
    // A button on the left side alone makes the header lopsided, which the check of the centred
    // title below relies on. The callout later points at this button too.
    auto& back = header.leftItems().add<Button>(Button::STYLE_BACK, QString("戻る"));
    addStates(column.add<LayoutGroup>(LayoutGroup::STYLE_TOOLBAR), QString("ツール"));
    addStates(column.add<ScrollContainer>(ScrollContainer::STYLE_TOOLBAR).content(), QString("横にスクロールする"));
    for (ScrollContainer* container : std::initializer_list<ScrollContainer*>{
             &column.add<Panel>(QString("パネル")), &column.add<PanelScreen>(QString("パネル画面")),
             &column.add<ScrollScreen>()}) {
        addParagraphs(*container, "", 5);
        // Fixed, so that the paragraphs have to scroll and do not stretch the container.
        container->setFixedHeight(210);
    }
    // Comes after the last addition, because it reaches only what the column holds by now.
    for (Control* item : column.items()) {
        item->setPercentWidth(100);
    }
    // The scroll bars show only while something scrolls.
    for (Scroller* scroller : all<Scroller>()) {
        scroller->scrollToPosition({50, 50}, 500ms);
    }
    // Stops a fifth of the way through the 500 ms scroll. exhibit() lets no more time pass on the
    // clock, so the bars are still in the picture; finishAnimations() would bring the scrolling to
    // its end.
    advance(100ms);
    // exhibit() would also pass on a sheet without bars, so their presence is checked here.
    EXPECT_THAT(all<SimpleScrollBar>(), testing::Not(testing::IsEmpty()));
    exhibit("base-containers");
    // The title must be centred on the whole header, and not on the room that the back button
    // leaves.
    EXPECT_EQ(frameOf(find("ヘッダー")).center().x(), frameOf(header).center().x());

    auto& callout = Callout::show(back);
    callout.box().add<Label>(QString("前の画面に戻ります"));
    // While a pop-up is open, the check for cut texts reads the pop-up alone, as all() looks at
    // the topmost layer; the check of the frames still covers the sheet.
    exhibit("base-callout");
    callout.dispose();
    Alert::show("確認", PARAGRAPH, {{"はい"}, {"いいえ"}});
    exhibit("base-alert");
}

TEST_F(GalleryTest, AppPictureButtons) {
    sheet(WHITE);
    // Each inner list is one row, and exhibit() wants the whole row on the stage, so a new name
    // needs a list with room left.
    for (const Names names :
         std::initializer_list<Names>{{"header_logo_button", "menu_button"},
                                      {"custom_panel_screen_footer_back_button", "custom_footer_search_button"},
                                      {"custom_footer_confim_button", "custom_footer_send_data_button"},
                                      {"browsing_history_button", "trial_application_button"},
                                      {"custom_icon_exp_botton", "refine_button"},
                                      {"article_search_button"},
                                      {"my_page_button"},
                                      {"detail_screen_confirm_map_button"}}) {
        auto& line = row();
        for (const auto name : names) {
            line.add<Button>(name);
        }
    }
    exhibit("app-picture-buttons");
}

TEST_F(GalleryTest, AppLabelButtons) {
    auto& column = sheet(WHITE);
    for (const auto name : Names{"custom_only_label_button", "custom_only_label_button_black",
                                 "custom_only_label_big_button", "custom_only_label_for_footer_button",
                                 "my_page_screen_button", "trial_application_article_list_item_renderer_button",
                                 "trial_application_article_list_item_renderer_cancel_button"}) {
        addStates(row(), name, QString("確認"));
    }
    column.add<Button>("notificaiton_banner_button", PARAGRAPH).setMinSize(0, 120);
    exhibit("app-label-buttons");
}

TEST_F(GalleryTest, AppSearchButtons) {
    auto& column = sheet(WHITE);
    for (const bool down : {false, true}) {
        column.add<Button>("search_from_registered_condition_button").setDown(down);
        // Three tiles take 3 × 180 + 2 × 20 = 580, and with the sheet's padding of 20 on both
        // sides 620 of the stage's 640. Two rows of them are 2 × 160 + 20 = 340 high, and the
        // outer loop makes that block twice.
        auto& tiles = column.add<LayoutGroup>(TiledRowsLayout{.columns = 3, .horizontalGap = 20, .verticalGap = 20});
        for (const auto name : Names{"search_from_area_button", "search_from_station_button", "search_from_here_button",
                                     "search_from_condition_button", "search_from_article_name_button",
                                     "search_from_housing_type_button"}) {
            auto& tile = tiles.add<Button>(name);
            tile.setFixedSize(180, 160);
            tile.setDown(down);
        }
    }
    exhibit("app-search-buttons");
}

TEST_F(GalleryTest, AppLabels) {
    auto& column = sheet(WHITE);
    // The 20 labels have 19 gaps of 16 between them and 40 of padding around them, 344 in all.
    // That leaves 792 of the stage's height of 1136, about 39 for each label, and a further name
    // costs another gap as well.
    for (const auto name : Names{"custom_panel_screen_header_title",
                                 "custom_panel_screen_header_middle_title",
                                 "custom_panel_screen_header_small_title",
                                 "loading_label",
                                 "recommend_article_label",
                                 "my_page_button_note_label",
                                 "version_label",
                                 "custom_article_list_item_renderer_articlename_label",
                                 "custom_article_list_item_renderer_price_label",
                                 "custom_article_list_item_renderer_place_label",
                                 "custom_article_list_item_renderer_nairan_small_label",
                                 "detail_screen_header_article_title",
                                 "detail_screen_header_floor_plans_label",
                                 "detail_screen_header_price_label",
                                 "detail_screen_price_option_label",
                                 "trial_application_screen_title",
                                 "separate_from_list_header",
                                 "separate_from_list_header_2",
                                 "cancel_label",
                                 "my_trial_application_label"}) {
        column.add<Label>(name, QString("家賃 2LDK 85,000円"));
    }
    exhibit("app-labels");
}

TEST_F(GalleryTest, AppParagraphsAndHeaders) {
    auto& column = sheet(WHITE);
    for (const auto name : Names{"common_big_label", "common_label", "common_small_label", "common_label_empha",
                                 "common_label_alert", "trial_application_screen_small_label"}) {
        // Word wrap is not set here, unlike in addParagraphs(), so it rests with the style how the
        // long sentence breaks.
        column.add<Label>(name, PARAGRAPH);
    }
    column.add<Label>("common_label_white", PARAGRAPH).setBackgroundSkin(Skin::solid(DARK));
    column.add<Header>("common_big_header", PARAGRAPH);
    for (const auto name :
         Names{"detail_area_info_header", "detail_incidental_equipment_info_header", "detail_nairan_info_header"}) {
        column.add<Header>(name, QString("周辺地域情報")).setPercentWidth(100);
    }
    exhibit("app-paragraphs");
}

TEST_F(GalleryTest, AppFrameDrawerAndAlerts) {
    auto& column = sheet(WHITE);
    // The column's padding would keep the frame off the edges; with anchors the drawers cover the
    // whole stage.
    column.setLayout(AnchorLayout{});
    auto& drawers = column.add<Drawers>(make<StackScreenNavigator>());
    drawers.setAnchors(Anchors::fill());
    drawers.setRightDrawer(make<Image>(Skin::solid(DARK, {400, 10})), "toggle");
    drawers.content().addScreen("frame", {[] {
                                    auto screen = make<PanelScreen>("custom_panel_screen");
                                    screen->header().centerItems().add<Label>("custom_panel_screen_header_title",
                                                                              QString("物件を探す"));
                                    screen->footer().setPadding(20);
                                    screen->footer().leftItems().add<Button>("custom_panel_screen_footer_back_button");
                                    screen->footer().rightItems().add<Button>("custom_footer_search_button");
                                    addParagraphs(*screen, "common_label", 20);
                                    return screen;
                                }});
    // Refers to the screen by its ID, so it comes after addScreen().
    drawers.content().setRootScreenID("frame");
    exhibit("app-frame");

    const struct {
        std::string_view styleName;
        QString title;
        QString message;
        std::vector<ButtonGroup::Item> buttons;
    } alerts[] = {
        {"custom_alert", "確認", PARAGRAPH, {{"OK"}}},
        {"custom_local_data_reset_confirm_alert", "データ初期化", PARAGRAPH, {{"データ初期化"}, {"戻る"}}},
        {"custom_app_version_alert", "アプリバージョン", "1.0.0", {{"OK"}}},
    };
    for (const auto& [styleName, title, message, buttons] : alerts) {
        Alert& alert = Alert::show(title, message, buttons);
        alert.addStyleName(styleName);
        // The object's name becomes part of the file name, so alerts that shared one would
        // overwrite each other's picture.
        exhibit("app-" + alert.objectName());
        // An alert left open would be the topmost layer in the last exhibit(), whose check for cut
        // texts would then miss the frame.
        alert.dispose();
    }

    drawers.setRightDrawerOpen(true);
    // The drawer moves into place over time, so the picture has to wait until it rests.
    finishAnimations();
    exhibit("app-drawer");
}

}  // namespace
}  // namespace mirea
