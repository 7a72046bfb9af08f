/*
 * Lays the themed list controls out on sheets, style by style, and hands each sheet to exhibit()
 * under a picture name. rowsOf() and group() build the records that feed the lists. Where a
 * pressed row is wanted, hold() keeps a finger on it while the picture is taken, and a test that
 * goes on to tap lets go first. Some tests also check the texts that the rows make of their
 * records, and one checks a height once the pictures have arrived.
 */
#include "kit/controls/GroupedList.h"
#include "kit/controls/Label.h"
#include "kit/controls/LayoutGroupListItemRenderer.h"
#include "kit/controls/PageIndicator.h"
#include "kit/controls/PickerList.h"
#include "kit/controls/SpinnerList.h"
#include "support/ServerUser.h"
#include "support/ui/GalleryTest.h"

namespace mirea {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

// Gives one record for each text, in the same order, with `key` as its single field. The key has
// to suit the style of the list: the callers pass "label", "text" or "times".
Records rowsOf(const std::string& key, const QStringList& texts) {
    Records rows;
    for (const QString& text : texts) {
        rows.push_back({{key, text}});
    }
    return rows;
}

// The children are copied into a Value::List because a field holds a Value. Without a footer the
// field is still there, holding a default Value.
Record group(const QString& header, const Records& children, const Value& footer = {}) {
    return {{"header", header}, {"children", Value::List(children.begin(), children.end())}, {"footer", footer}};
}

// Needs no more than a "label" field, yet carries the style names of an article row and of its
// name label, so those looks can be shown without a full article record.
class NameRow : public LayoutGroupListItemRenderer {
public:
    NameRow() {
        addStyleName("custom_article_list_item_renderer");
        setPadding(20);
    }

private:
    void commitData() override { _name.setText(record()->text("label")); }

    // The label is a child that add() creates in this row, and this is just a reference to it.
    // Member initializers run before the constructor's body, so the label exists by the time the
    // style name and the padding are set.
    Label& _name = add<Label>("custom_article_list_item_renderer_articlename_label");
};

class ListGalleryTest : public GalleryTest {
protected:
    /// A sheet as wide as a screen's content.
    LayoutGroup& page() {
        LayoutGroup& column = sheet(WHITE);
        column.setLayout(VerticalLayout{.gap = 10, .align = Align::Center, .padding = Padding::symmetric(10, 0)});
        return column;
    }
    // Presses without letting go, so the row stays pressed in the picture. Call release() before
    // the next tap.
    void hold(const QString& name) { press(frameOf(find(name)).center()); }
};

TEST_F(ListGalleryTest, BaseLists) {
    sheet(DARK);
    const Records rows = rowsOf("label", {"通常", "選択中", "押下中"});
    auto& plain = row();
    // Indices count from zero, so 1 is "選択中". With the later hold on "押下中", this one list shows a
    // normal, a selected and a pressed row.
    plain.add<List>(rows).setSelectedIndex(1);
    plain.add<List>(rows).setEnabled(false);
    plain.add<SpinnerList>(rowsOf("label", {"1月", "2月", "3月", "4月"})).setFixedSize(200, 264);
    // The first group has a first, a middle and a last row and a footer. The single row of the
    // second is first and last at once, and no footer follows it.
    const Records groups{group("見出し", rowsOf("label", {"最初", "中間", "最後"}), "脚注"),
                         group("一行", rowsOf("label", {"単独"}))};
    auto& grouped = row();
    for (const std::string_view style : {std::string_view(), GroupedList::STYLE_INSET}) {
        auto& list = grouped.add<GroupedList>(style, groups);
        list.setFixedWidth(290);
        list.setSelectedIndex(1);
    }
    auto& small = row();
    small.add<PickerList>(rowsOf("label", {"一つ目", "二つ目", "三つ目"}));
    small.add<PickerList>(rowsOf("label", {"無効"})).setEnabled(false);
    small.add<PageIndicator>().setPageCount(4);
    hold("押下中");
    exhibit("base-lists");

    // Lets go in the corner, so the release does not land on the row that was held.
    release({0, 0});
    // The picker is found by the text of its first item, which it shows although no index was set.
    tap("一つ目");
    exhibit("base-picker");
}

TEST_F(ListGalleryTest, ChoiceLists) {
    LayoutGroup& column = page();
    // "cnt" is a number in one record and a text in the other. Both have to read alike, as 【12】
    // and 【3】.
    const Records estates{{{"name", "朝凪ハイツ"}, {"ward", "朝凪区"}, {"cnt", 12}},
                          {{"name", "シティコート小春野中央ステーションフロント"}, {"ward", "小春野区"}, {"cnt", "3"}}};
    column.add<List>("tilerows_list", rowsOf("text", {"通常", "選択中", "押下中", "小春野中央"})).setSelectedIndex(1);
    // The second record has no "cnt", and the texts below expect 【0】 for it.
    column
        .add<List>("station_screen_tilerows_list", Records{{{"name", "千草学園前"}, {"cnt", 128}}, {{"name", "朝凪"}}})
        .setSelectedIndex(0);
    column.add<List>("condition_screen_tilerows_list", rowsOf("text", {"即入居可", "エレベーター無（2～3階）"}));
    column.add<List>("condition_screen_tilerows_list", rowsOf("text", {"無効"})).setEnabled(false);
    column.add<List>("article_name_screen_custom_list", estates).setSelectedIndex(0);
    column.add<List>("edit_condition_screen_custom_list", estates);
    hold("押下中");
    // The ward is expected both with its count and alone, because the same estates fill two lists
    // of different styles. IsSupersetOf leaves room for the other texts on the sheet.
    EXPECT_THAT(texts(), IsSupersetOf({"【128】", "【0】", "(朝凪区)【12】", "(小春野区)【3】", "(朝凪区)"}));
    exhibit("app-choice-lists");
}

TEST_F(ListGalleryTest, PickersTheDrawerAndUnitLists) {
    LayoutGroup& column = page();
    auto& filled = row();
    filled.add<PickerList>("sort_picker_list", rowsOf("label", {"家賃安い順", "家賃高い順", "面積広い順"}));
    filled.add<PickerList>("condition_screen_custom_picker_list", rowsOf("label", {"下限なし"}));
    auto& viewing = row();
    viewing.add<PickerList>("trial_application_screen_picker_list").setEnabled(false);
    viewing.add<PickerList>("trial_application_screen_picker_list_time", rowsOf("times", {"10:00〜"}));
    column
        .add<List>("custom_drawers_list",
                   rowsOf("label", {"TOPページへ戻る", "選択中", "押下中", "プライバシーポリシー"}))
        .setSelectedIndex(1);
    for (const char* style : {"custom_article_list", "check_hisotory_screen_custom_list",
                              "trial_application_article_list", "cancel_of_trial_application_article_list"}) {
        column.add<List>(style, rowsOf("label", {"朝凪ハイツ1棟101号室", "若菜台2棟305号室"}))
            .setItemRendererType<NameRow>();
    }
    hold("押下中");
    exhibit("app-pickers");

    release({0, 0});
    tap("家賃安い順");
    exhibit("app-picker-open");
}

TEST_F(ListGalleryTest, PictureLists) {
    const DevServer server;
    const ServerUser user(server);
    Records units = user.list("osusume_data_get.php");
    units.resize(3);
    // These three fields make up the text that is looked for below: "A", "2" and "305" become
    // "A2棟305号室".
    units[0].merge({{"dan_name", "A"}, {"tou_name", "2"}, {"j_number", "305"}});
    units[1].set("dan_name", "シティコート小春野中央");
    // The third record stays as the server gave it and lends its picture fields to the lists
    // below.
    const Record unit = units[2];

    LayoutGroup& top = page();
    top.add<List>("custom_banner_list", user.list("news_data_get.php")).setFixedSize(580, 224);
    top.add<List>("custom_banner_list", Records{{{"title", "縦横比の違う画像"}, {"news_image", unit["tou_img"]}}})
        .setFixedSize(580, 224);
    top.add<List>("recommend_article_list", units);
    top.add<List>("detail_page_banner_list", Records{{{"text", "外観"}, {"texture", unit["tou_img"]}}})
        .setFixedSize(600, 280);
    EXPECT_TRUE(shows("A2棟305号室"));
    exhibit("app-picture-lists");

    // The first sheet goes before the second is made, and `top` must not be used after this.
    top.dispose();
    LayoutGroup& detail = page();
    const Records facts{group("所在地", rowsOf("text", {"ソマル市朝凪区一丁目"})), group("備考", rowsOf("text", {""})),
                        group("おすすめ", rowsOf("text", {QString("日当たりの良い南向きのお部屋です。").repeated(3)}))};
    detail.add<GroupedList>("detail_screen_custom_grouped_list", facts).setFixedWidth(600);
    auto& maps = detail.add<GroupedList>("detail_screen_custom_grouped_list_for_image",
                                         Records{group("団地配置図", {{{"text", ""}, {"texture", unit["block_img"]}}}),
                                                 group("現地案内図", {{{"text", ""}, {"texture", ""}}})});
    maps.setFixedWidth(600);
    // The heights below hold only once the picture has arrived, so this has to come before the
    // measurement.
    waitForPictures();
    // 490 in all: 45 for each of the two groups and 400 once, so the row with the empty texture is
    // expected to add no height.
    EXPECT_EQ(frameOf(maps).height(), 45 + 400 + 45);
    // Only the headers may appear: the empty "text" fields must not turn up as texts of their own.
    EXPECT_THAT(texts(&maps), ElementsAre("団地配置図", "現地案内図"));
    exhibit("app-detail-lists");
}

}  // namespace
}  // namespace mirea
