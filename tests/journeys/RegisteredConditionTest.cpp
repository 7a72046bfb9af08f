/*
 * Registers a search condition through form, review and send, and checks that it returns to the
 * form unchanged and finds the same units as a direct search. A condition is either a set of
 * criteria or a list of estates, told apart by "serach_genre" 1 and 2. The form loads the stored
 * record when it is opened, and the review is built from what its controls have chosen. So records
 * the controls cannot show are fed in as well, followed by failed loads and failed or doubled
 * sends.
 */
#include "kit/controls/PanelScreen.h"
#include "kit/controls/PickerList.h"
#include "networkutil/UuidController.h"
#include "support/ServerUser.h"
#include "support/app/Journey.h"

namespace mirea {
namespace {

using testing::UnorderedElementsAreArray;

constexpr const char* LOAD = "user_serach_data_get.php";
constexpr const char* REGISTER = "serach_data_input.php";

class RegisteredCondition : public Journey {
protected:
    void openForm() { chooseInMenu("登録条件を編集する"); }
    void tapConfirm() { tap("custom_footer_confim_button"); }
    void tapSend() { tap("custom_footer_send_data_button"); }
    void tapAll(const QStringList& names) {
        for (const QString& name : names) {
            tap(name);
        }
    }

    /// The labels of the chosen mode, the chosen rows and the rent pickers.
    QStringList chosen() {
        QStringList labels;
        for (ToggleButton* button : all<ToggleButton>()) {
            if (button->isSelected()) labels << button->label();
        }
        for (PickerList* picker : all<PickerList>()) {
            labels << texts(picker);
        }
        return labels;
    }
    QStringList body() { return texts(&all<PanelScreen>().front()->content()); }

    /// Sends the review, and expects just these fields and the identity to arrive.
    void expectRegistration(Record fields) {
        tapSend();
        fields.set("uuid", UuidController::uuid());
        EXPECT_EQ(server.last(REGISTER).fields, fields);
        EXPECT_EQ(screen(), ScreenList::EDIT_CONDITION_SEARCH_ARTICLE_THANKS_SCREEN);
    }

    /// Expects the search by the registered condition to list what a search by these fields finds.
    void expectRegisteredSearchToFind(const Record& fields) {
        // The server is asked directly for the expected units. Without the check below, two empty
        // results would pass as equal. The order of the units is not compared.
        const Records units = ServerUser(*devServer).list("data_output_test.php", fields);
        ASSERT_FALSE(units.empty());
        tap("header_logo_button");
        tap("article_search_button");
        tap("登録済み条件から検索");
        // The app sends just the identity, so the condition must come from what the server has
        // registered.
        EXPECT_EQ(server.last("my_search.php").fields, (Record{{"uuid", UuidController::uuid()}}));
        EXPECT_THAT(idsOf(find<List>("custom_article_list").dataProvider()), UnorderedElementsAreArray(idsOf(units)));
    }

private:
    static QStringList idsOf(const Records& units) {
        QStringList ids;
        for (const Record& unit : units) {
            ids << unit.text("jyuto_id");
        }
        return ids;
    }
};

TEST_F(RegisteredCondition, ConditionsComeBackUnchangedAndDriveTheSearch) {
    launch();
    openForm();
    EXPECT_EQ(chosen(), (QStringList{"条件で登録", "下限なし", "上限なし"}));
    screenshot("condition-form-empty");
    // Tapped out of order on purpose: the review and the sent ids follow the order of the form.
    tapAll({"桜庭区", "花霞区", "朝凪区", "上限なし", "12万円台", "3DK", "2DK", "2LDK", "エレベーター無（2～3階）",
            "エレベーター有", "特定優良賃貸住宅", "一般賃貸住宅"});
    const QStringList choices = chosen();
    tapConfirm();
    EXPECT_EQ(body(), (QStringList{"条件で登録する", "【ソマル生活圏】", "朝凪区", "【ハルネ生活圏】", "花霞区・桜庭区",
                                   "【家賃】", "下限なし〜12万円台", "【間取り】", "2DK・3DK・2LDK", "【その他の条件】",
                                   "エレベーター有・エレベーター無（2～3階）", "【賃貸種別】",
                                   "一般賃貸住宅・特定優良賃貸住宅"}));
    screenshot("condition-review");

    tapBack();
    EXPECT_EQ(chosen(), choices);
    EXPECT_EQ(server.requests(LOAD).size(), 1U);
    // A rent limit is sent in yen and the upper one includes its whole band, so "12万円台" becomes
    // 130000. No limit is sent as an empty text. The districts go out as 1, 11, 10 although the
    // one with id 10 was tapped first.
    const Record fields{{"serach_genre", "1"},
                        {"block_id", "1,11,10"},
                        {"min_nedan", ""},
                        {"max_nedan", "130000"},
                        {"madori_id", "9,6,7"},
                        {"ev", "1"},
                        {"tou_floor_num_2", "エレベーター無（2～3階）"},
                        {"kind", "3,1"}};
    tapConfirm();
    expectRegistration(fields);
    EXPECT_EQ(body(), QStringList{"情報の登録が完了しました。"});
    screenshot("condition-done");

    tapAll({"my_page_button", "物件検索用条件登録"});
    // Coming back from the review kept the loaded form, but opening it anew loads the record a
    // second time, and the choices now come from the server.
    EXPECT_EQ(server.requests(LOAD).size(), 2U);
    EXPECT_EQ(chosen(), choices);
    tapConfirm();
    expectRegistration(fields);
    expectRegisteredSearchToFind(fields);
}

TEST_F(RegisteredCondition, EstatesComeBackUnchangedAndEachModeKeepsItsChoices) {
    launch();
    openForm();
    // Chooses a district, then three estates in the other mode, and returns: the district must
    // still be chosen and the estates must not show.
    tapAll({"若菜区", "物件名で登録", "ハルネタワー", "花霞団地", "ポルト朝凪", "条件で登録"});
    EXPECT_EQ(chosen(), (QStringList{"条件で登録", "若菜区", "下限なし", "上限なし"}));
    tap("物件名で登録");
    screenshot("condition-form-estates");
    tapConfirm();
    EXPECT_EQ(body(), (QStringList{"物件名で登録する", "【ソマル生活圏】", "ポルト朝凪", "【ハルネ生活圏】",
                                   "花霞団地・ハルネタワー"}));
    screenshot("condition-review-estates");

    // The mode that was not confirmed outlasts the review too.
    tapBack();
    tap("条件で登録");
    EXPECT_THAT(chosen(), testing::Contains("若菜区"));
    tap("物件名で登録");
    tapConfirm();
    // Only the confirmed mode is sent, so the district chosen in the other one is absent.
    expectRegistration({{"serach_genre", "2"}, {"danchi_id", "73,42,21"}});

    openForm();
    EXPECT_EQ(chosen(), (QStringList{"物件名で登録", "ポルト朝凪", "花霞団地", "ハルネタワー"}));
    // A direct search takes the estates as "dn", while the registration calls them "danchi_id".
    expectRegisteredSearchToFind({{"dn", "73,42,21"}});
}

TEST_F(RegisteredCondition, AStoredIdentityFindsWhatItRegisteredBefore) {
    const ServerUser user(*devServer);
    // The genre is a number here and a text when the app sends it; the form has to accept both. A
    // lower limit of 30000 selects "3万円台".
    const Record condition{{"serach_genre", 1}, {"min_nedan", "30000"}, {"max_nedan", ""}, {"reform", "2,1"}};
    user.post(REGISTER, condition);
    store.setItem("uuid", QByteArray::fromHex(user.uuid().toLatin1()));
    launch();
    expectRegisteredSearchToFind(condition);
    openForm();
    EXPECT_EQ(chosen(), (QStringList{"条件で登録", "リモデル", "リノベーション住宅", "3万円台", "上限なし"}));
}

TEST_F(RegisteredCondition, WhatNoControlCanShowIsLeftOut) {
    struct Case {
        const char* answer;
        QStringList review;
        Record sent;
    };
    // What remains of a record with nothing to show: the criteria mode without rent limits.
    const Record noLimits{{"serach_genre", "1"}, {"min_nedan", ""}, {"max_nedan", ""}};
    // Values without a control are dropped and the rest is put in form order. From "11,99,3,3" the
    // unknown 99 and the second 3 go, and "3,11" is sent. A rent of 35000 matches no band, so the
    // limit becomes empty. An unknown genre such as "3" discards the whole record, its district
    // included.
    const Case cases[] = {
        {"[1]", {"条件で登録する"}, noLimits},
        {R"({"serach_genre":"3","block_id":"1"})", {"条件で登録する"}, noLimits},
        {R"({"serach_genre":"1","block_id":null,"min_nedan":"35000","max_nedan":"","ev":"0","kind":{},"x":"y"})",
         {"条件で登録する"},
         noLimits},
        {R"({"serach_genre":1,"block_id":"11,99,3,3","min_nedan":30000,"madori_id":"その他,2","free_rents":"2"})",
         {"条件で登録する", "【ソマル生活圏】", "若菜区", "【ハルネ生活圏】", "桜庭区", "【家賃】", "3万円台〜上限なし",
          "【間取り】", "その他", "【その他の条件】", "フリーレント2ヶ月"},
         {{"serach_genre", "1"},
          {"block_id", "3,11"},
          {"min_nedan", "30000"},
          {"max_nedan", ""},
          {"madori_id", "その他"},
          {"free_rents", "2"}}},
        {R"({"serach_genre":"2","danchi_id":"46,1,2","x":"y"})",
         {"物件名で登録する", "【ソマル生活圏】", "朝凪中央団地", "【テルカ生活圏】", "照香団地"},
         {{"serach_genre", "2"}, {"danchi_id", "2,46"}}},
        // With no estate to select, the answer stays the record.
        {R"({"serach_genre":"2","x":"y"})", {"物件名で登録する"}, {{"serach_genre", "2"}, {"x", "y"}}},
    };
    launch();
    for (const auto& [answer, review, sent] : cases) {
        SCOPED_TRACE(answer);
        // Queued before the form opens, since opening it is what loads the record.
        server.once(LOAD, Reply::with(answer));
        openForm();
        tapConfirm();
        EXPECT_EQ(body(), review);
        expectRegistration(sent);
    }
}

TEST_F(RegisteredCondition, AFormThatCouldNotLoadCannotBeConfirmed) {
    launch();
    server.once(LOAD, Reply::with(R"({"error":"調整中です"})"));
    openForm();
    tap("OK");
    const std::size_t clicksBefore = clicks();
    tapConfirm();
    // The button still clicks, which shows that the tap arrived and was refused, not missed.
    EXPECT_EQ(clicks(), clicksBefore + 1);
    EXPECT_EQ(screen(), ScreenList::EDIT_CONDITION_SEARCH_ARTICLE_SCREEN);
    EXPECT_EQ(body(), QStringList());
}

TEST_F(RegisteredCondition, AFailedSendCanBeRepeatedButARunningOneCannot) {
    launch();
    openForm();
    // The second tap takes the estate away again, so the record sent below has a genre and no
    // estates.
    tapAll({"物件名で登録", "かもめ台団地", "かもめ台団地"});
    tapConfirm();
    for (const Reply& failure :
         {Reply::dropped(), Reply::with("<html>"), Reply::with(R"({"error":"登録できません"})")}) {
        server.once(REGISTER, failure);
        tapSend();
        tap("OK");
        // The review stays after each failure, which is what lets the next round send again.
        ASSERT_EQ(screen(), ScreenList::EDIT_CONDITION_SEARCH_ARTICLE_CONFIRM_SCREEN);
    }

    server.clearRequests();
    server.once(REGISTER, Reply::forwarded().held());
    tapSend();
    // The push chain's requests take the overlay away, and leave the button within reach.
    reactivate();
    // Were the overlay still there, it would catch the tap, and the single request below would
    // prove nothing about the button.
    ASSERT_EQ(overlay(), "");
    tapSend();
    server.release();
    settle();
    EXPECT_EQ(server.requests(REGISTER).size(), 1U);
    EXPECT_EQ(server.last(REGISTER).fields, (Record{{"serach_genre", "2"}, {"uuid", UuidController::uuid()}}));
    EXPECT_EQ(screen(), ScreenList::EDIT_CONDITION_SEARCH_ARTICLE_THANKS_SCREEN);
}

}  // namespace
}  // namespace mirea
