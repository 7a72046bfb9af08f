/*
 * Shows text inputs, checks and radios in their states, the base looks on a dark sheet and the
 * app's on white ones. Two helpers lay out one style per row. The input tests then type into an
 * empty input and leave a composition open, so that the picture also has focus and uncommitted
 * text, and they check sizes and skins before exhibit().
 */
#include "kit/controls/Check.h"
#include "kit/controls/Radio.h"
#include "kit/controls/ScrollText.h"
#include "kit/controls/TextArea.h"
#include "support/ui/GalleryTest.h"
#include "utils/CheckUrlUtil.h"

namespace mirea {
namespace {

// Eight addresses in one run: too long for a single line, and meant to overflow the scrolling
// text.
const QString LONG_TEXT = QString("ハルネ県中央区みどり町1丁目2番3号 ミレアハイツ101号室。").repeated(8);

class InputGalleryTest : public GalleryTest {
protected:
    template <class Choice>
    void addChoices(std::string_view style) {
        LayoutGroup& line = row();
        line.add<Choice>(style, QString("未選択"));
        line.add<Choice>(style, QString("選択")).setSelected(true);
        line.add<Choice>(style, QString("無効")).setEnabled(false);
        auto& both = line.add<Choice>(style, QString("固定"));
        both.setSelected(true);
        both.setEnabled(false);
    }

    /// An empty input, a filled one and a disabled one. Gives the first.
    template <class Input = TextInput>
    Input& addInputs(std::string_view style, const QString& text) {
        LayoutGroup& line = row();
        line.setPercentWidth(100);
        auto& empty = line.add<Input>(style);
        line.add<Input>(style, text);
        line.add<Input>(style, text).setEnabled(false);
        for (Control* input : line.items()) {
            input->setPercentWidth(100);
        }
        // The empty one goes back, because a prompt needs an input without text, and typing needs
        // an enabled one.
        return empty;
    }
};

TEST_F(InputGalleryTest, BaseInputs) {
    LayoutGroup& column = sheet(DARK);
    addChoices<Check>("");
    addChoices<Radio>("");
    TextInput& plain = addInputs("confirm_error_input", "山田 Taro");
    plain.setPrompt("お名前");
    addInputs(TextInput::STYLE_SEARCH, "みどり町").setPrompt("検索");
    auto& area = addInputs<TextArea>("", LONG_TEXT);
    auto& text = column.add<ScrollText>(LONG_TEXT);
    text.setFixedHeight(260);
    type(area, "入力中の");
    // Comes after type(), which has given the area the focus that compose() sends to. Nothing
    // commits this text, so it stays underlined in the picture.
    compose("ぶんしょう");

    EXPECT_EQ(plain.preferredSize(), QSizeF(308, 58));
    EXPECT_EQ(area.preferredSize(), QSizeF(308, 308));
    // Holds only if the text is taller than its fixed 260, which is the case to be shown.
    EXPECT_GT(text.maxScrollPosition().y(), 0);
    exhibit("base-inputs");
}

TEST_F(InputGalleryTest, AppInputs) {
    LayoutGroup& column = sheet(WHITE);
    TextInput& common = addInputs("common_input", "山田 Taro gjy");
    TextInput& confirmed = addInputs("confirm_ok_input", LONG_TEXT);
    addInputs("common_mulitiline_input", "みどり町1丁目2番3号\n101号室");
    TextInput& confirmedLines = addInputs("confirm_ok_mulitiline_input", LONG_TEXT);
    const QString notice =
        "お知らせ<br>詳しくは https://example.jp/news/2026/winter?id=12&copy=1&amp;page=3 をご覧ください。";
    column.add<Label>("cummon_big_label_for_html", CheckUrlUtil::CheckUrlLink(notice));
    column.add<Label>("cummon_label_for_html", CheckUrlUtil::CheckUrlLink(notice));
    type(confirmed, "山田");
    compose("たろう");

    // The input that is being typed in has the common skin, while the multi-line one, which nobody
    // has touched, has another.
    EXPECT_EQ(confirmed.backgroundSkin(), common.backgroundSkin());
    EXPECT_NE(confirmedLines.backgroundSkin(), common.backgroundSkin());
    EXPECT_EQ(confirmedLines.height(), 100);
    exhibit("app-inputs");
}

TEST_F(InputGalleryTest, AppChoices) {
    LayoutGroup& column = sheet(WHITE);
    for (const char* style : {"custom_check", "house_type_remodel_check", "trial_application_screen_radio_small"}) {
        addChoices<Check>(style);
    }
    for (const char* style :
         {"custom_radio", "trial_application_screen_radio", "trial_application_screen_radio_small", "my_page_radio"}) {
        addChoices<Radio>(style);
    }
    column.add<Check>("trial_application_screen_radio_small", QString("公益社団法人ハルネ県宅地建物取引業協会"));
    exhibit("app-choices");
}

}  // namespace
}  // namespace mirea
