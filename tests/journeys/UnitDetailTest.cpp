/*
 * Drives the unit detail screen of the running app with taps, swipes and notifications, against a
 * test server and a test device. A unit gets there in two main ways: from a tile of the top page,
 * whose record already holds the members to show, or from a notification, which brings only an id
 * and makes the app ask user_jyuto_get.php for the rest. The tests then read drawn frames and
 * texts, the server's requests, the opened URLs and the browsing history. The screen's unit sits
 * in the global ScreenList::forDetailSCObj, so the order in which units are opened matters.
 */
#include <QUrlQuery>

#include "kit/controls/Label.h"
#include "networkutil/HistoryContoller.h"
#include "networkutil/UuidController.h"
#include "screens/AbstractSC.h"
#include "screens/ScreenController.h"
#include "support/app/BrowsingJourney.h"

namespace mirea {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto UNIT = "user_jyuto_get.php";
constexpr auto APPLY = "trial_application_button";
constexpr auto MAP = "detail_screen_confirm_map_button";
constexpr auto ENLARGED_CAPTION = "common_label_white";

class UnitDetail : public BrowsingJourney {
protected:
    /// Opens the detail of a unit with these JSON members from the top page.
    void openUnit(const QString& members) {
        // The id is fixed at 7 and the members are pasted in as raw JSON, so they take no braces
        // and no comma at either end.
        openTopPage(RECOMMENDED, R"([{"jyuto_id": "7")" + (members.isEmpty() ? "" : ',' + members) + "}]");
        tap(TILE);
    }

    /// One room for each letter, with that for its caption.
    void openUnitWithRooms(const QString& captions) {
        QStringList members;
        for (const QChar caption : captions) {
            // The size is read before the append, so the numbers start at 1: "ABC" gives
            // room_img01 with the caption A up to room_img03 with the caption C.
            members
                << QString(R"("room_img0%1": "none", "room_img0%1_txt": "%2")").arg(members.size() + 1).arg(caption);
        }
        openUnit(members.join(','));
    }

    void notify(const QString& unitId) {
        // One notification silences the next for a while.
        advance(2s);
        openNotification(unitId);
    }

    void screenshotWholePage(const QString& name) {
        auto& page = find<AbstractSC>(MAP);
        waitForPictures();
        // The first part is taken even if the page has nowhere to scroll. After that the loop ends
        // only once the position equals the maximum, so it relies on the page stopping at its end
        // when a step of 700 would pass it.
        for (int part = 0; part == 0 || page.scrollPosition() != page.maxScrollPosition(); ++part) {
            page.scrollToPosition({0, part * 700.0});
            screenshot(QString("%1-%2").arg(name).arg(part));
        }
    }

    static QString history() { return HistoryContoller::getInstance().history(); }
};

TEST_F(UnitDetail, ShowsAFullUnitAndLeadsToItsApplication) {
    launch();
    notify("1");
    // The whole record is compared, so a surplus field in the request fails here just as a missing
    // one does.
    EXPECT_EQ(server.last(UNIT).fields, (Record{{"jyuto_id", "1"}, {"uuid", UuidController::uuid()}}));
    EXPECT_EQ(swipe(FORWARD), "リビング 2/12");
    // The pictures with their captions, and under them the dots, all fit in the band.
    const auto& band = *all<EndlessCarousel>().at(0);
    const QRectF dots = frameOf(*all<PageIndicator>().at(0));
    for (ListItemRenderer* page : all<ListItemRenderer>(&band)) {
        EXPECT_LE(frameOf(*page).bottom(), dots.top()) << page->label().toStdString();
    }
    EXPECT_LE(dots.bottom(), frameOf(band).bottom());
    tapAt(carouselCenter());
    screenshot("detail-enlarged");
    tap(ENLARGED_CAPTION);
    screenshotWholePage("detail");
    tap(APPLY);
    EXPECT_EQ(screen(), ScreenList::TRIAL_APPLICATION_SCREEN);
    EXPECT_EQ(ScreenList::forDetailSCObj->text("jyuto_id"), "1");
}

TEST_F(UnitDetail, TheBandIsAsHighWithAnyNumberOfPicturesAndKeepsItsCaptionsClearOfTheDots) {
    launch();
    const QString picture = server.url("pictures/news/seaside.png").toString();
    const auto rooms = [&picture](int count) {
        QStringList members;
        for (int room = 1; room <= count; ++room) {
            // The first arg() puts the room's number in place of each %1 and leaves %2, which the
            // second then fills with the picture's URL.
            members << QString(R"("room_img0%1": "%2", "room_img0%1_txt": "%1番目の部屋")").arg(room).arg(picture);
        }
        return members.join(',');
    };
    const QString ends = QString(R"("tou_img": "%1", "madori_img": "%1")").arg(picture);
    // Twelve is made up of the two members in ends and ten rooms.
    const std::pair<const char*, QString> units[] = {
        {"one", rooms(1)}, {"two", rooms(2)}, {"twelve", ends + ',' + rooms(10)}};
    for (const auto& [count, members] : units) {
        SCOPED_TRACE(count);
        openUnit(members);
        waitForPictures();
        screenshot(QString("detail-pictures-%1").arg(count));
        const QRectF band = frameOf(*all<EndlessCarousel>().at(0));
        EXPECT_EQ(band.height(), 280);
        const std::vector<PageIndicator*> dots = all<PageIndicator>();
        // A single picture has no dots, more share one indicator. The string_view makes this a
        // comparison of characters, where two plain pointers would compare addresses.
        EXPECT_EQ(dots.size(), count == std::string_view("one") ? 0 : 1);
        // Without dots, a rectangle of no height on the band's lower edge takes their place. The
        // checks below then hold for both cases, and the captions may reach down to the end of the
        // band.
        const QRectF dotsFrame = dots.empty() ? QRectF(band.bottomLeft(), band.bottomRight()) : frameOf(*dots.at(0));
        EXPECT_EQ(dotsFrame.bottom(), band.bottom());
        const qreal captionsEnd = dotsFrame.top();
        for (TextRenderer* caption : all<TextRenderer>(all<EndlessCarousel>().at(0))) {
            EXPECT_LE(frameOf(*caption).bottom(), captionsEnd) << caption->text().toStdString();
            // Captions belong in the lowest 80 of the band's 280.
            EXPECT_GT(frameOf(*caption).top(), band.top() + 200) << caption->text().toStdString();
        }
    }
}

TEST_F(UnitDetail, SectionsWithoutATextAreLeftOut) {
    const auto textsAboveTables = [this] {
        // Takes the texts before 住戸名 and up to four after 完成年, which skips the table between them.
        // Both headings must be on the page: without the first, indexOf() gives -1, which first()
        // does not accept.
        const QStringList page = texts(&find<AbstractSC>(MAP).content());
        return page.first(page.indexOf("住戸名")) + page.mid(page.indexOf("完成年") + 1, 4);
    };
    openUnit(
        R"("dan_aspect": "緑", "nyukyo_mess": "注意", "nairan_res": "随時", "shuhen_info": "駅", "recom_txt": "南")");
    EXPECT_THAT(textsAboveTables(),
                ElementsAre("緑", "注意", "内覧可能日", "随時", "周辺地域情報", "駅", "オススメコメント", "南"));
    // Null, empty and absent texts count alike, though 内覧可能日 keeps its heading without a text.
    // With 周辺地域情報 gone, the four texts after 完成年 reach further down and take in 交通機関 and 駐車場.
    openUnit(R"("nyukyo_mess": null, "shuhen_info": "", "recom_txt": "南")");
    EXPECT_THAT(textsAboveTables(), ElementsAre("内覧可能日", "オススメコメント", "南", "交通機関", "駐車場"));
    // Unit 7 was opened twice, yet the history names it once.
    EXPECT_EQ(history(), "7");
    screenshot("detail-empty");
}

TEST_F(UnitDetail, LongHeaderTextsKeepClearOfThePrice) {
    const QString longText = QString("長い名前").repeated(20);
    openUnit(QString(R"("dan_name": "%1", "madori_id": "%1", "s_rent": "123000")").arg(longText));
    screenshot("detail-long-name");
    EXPECT_LE(frameOf(find("detail_screen_header_article_title")).right(), 620);
    EXPECT_LT(frameOf(find("detail_screen_header_floor_plans_label")).right(),
              frameOf(find("detail_screen_price_option_label")).left());
}

TEST_F(UnitDetail, ARunawayTextIsCutShortWhereItIsDrawnOnly) {
    launch();
    Settings::current().webMapUrl = "https://web.example/";
    // Both members get the same 50,000 characters: what is drawn must stop after 10,000 and an
    // ellipsis, while the map link must still carry them all.
    const QString address(50'000, u'長');
    openUnit(QString(R"("dan_aspect": "%1", "address": "%1")").arg(address));
    const TextRenderer& aspect = *all<TextRenderer>(&find("common_big_label")).at(0);
    EXPECT_EQ(aspect.childItems().at(0)->property("text").toString(), QString(10'000, u'長') + "…");
    tap(MAP);
    ASSERT_EQ(device.openedUrls.size(), 1);
    // Inside EXPECT_TRUE a failure does not print two texts of 50,000 characters.
    EXPECT_TRUE(QUrlQuery(device.openedUrls.at(0)).queryItemValue("q", QUrl::FullyDecoded) == address);
}

TEST_F(UnitDetail, ThePicturesBeginWithTheFirstAndEnlargeOnATap) {
    openUnitWithRooms("ABC");
    EXPECT_EQ(carouselState(), "A 1/3");
    // The carousel is a ring: back from the first of three is the third, and the turn that comes
    // by itself within five seconds leads on to the first.
    EXPECT_EQ(swipe(BACK), "C 3/3");
    EXPECT_EQ(afterWaiting(5s), "A 1/3");
    for (const QPointF closingPoint : {QPointF(5, 5), QPointF(320, 568)}) {
        tapAt(carouselCenter());
        EXPECT_THAT(texts(), ElementsAre("A"));
        tapAt(closingPoint);
        EXPECT_FALSE(shows(ENLARGED_CAPTION));
    }
    // Still zero, so neither the tile nor opening and closing the enlarged picture makes a click.
    EXPECT_EQ(clicks(), 0);

    tapAt(carouselCenter());
    notify("1");
    EXPECT_FALSE(shows(ENLARGED_CAPTION)) << "it closes with its screen";
}

TEST_F(UnitDetail, ASinglePictureNeitherTurnsNorEnlarges) {
    launch();
    const QString picture = server.url("pictures/news/seaside.png").toString();
    openUnit(QString(R"("room_img01": "%1", "room_img01_txt": "A")").arg(picture));
    tapAt(carouselCenter());
    EXPECT_FALSE(shows(ENLARGED_CAPTION));
    // Six seconds are longer than the five in which three pictures turned by themselves. The state
    // of a single picture carries no counter.
    EXPECT_EQ(afterWaiting(6s), "A");
    screenshot("detail-one-picture");
}

TEST_F(UnitDetail, TheMapButtonPrefersTheUnitsOwnLinkAndAsksForAnAppOnIos) {
    Settings& settings = Settings::current();
    settings.webMapUrl = "https://web.example/";
    settings.platformMapUrl = "https://platform.example/";
    const struct {
        std::string_view platform;
        const char* members;
        const char* choice;
        const char* opened;
    } cases[] = {
        {Settings::ANDROID, R"("map_url": "", "address": "朝 1&2")", "", "https://web.example/maps?q=朝 1%262"},
        {Settings::IOS, R"("address": "朝")", "マップ", "https://platform.example/maps?q=朝"},
        {Settings::IOS, R"("address": "朝")", "グーグルマップ", "https://web.example/maps?q=朝"},
        {Settings::IOS, R"("address": "朝")", "キャンセル", ""},
        {Settings::ANDROID, R"("map_url": "geo:35,137", "address": "朝")", "", "geo:35,137"},
        {Settings::IOS, R"("map_url": "https://own.example/", "address": "朝")", "", "https://own.example/"},
        {Settings::ANDROID, R"("map_url": "FILE:///etc/hosts", "address": "朝")", "", ""},
        {Settings::IOS, R"("map_url": "/etc/hosts")", "", ""},
        {Settings::ANDROID, R"("address": null)", "", ""},
        {Settings::IOS, "", "", ""},
    };
    for (const auto& [platform, members, choice, opened] : cases) {
        SCOPED_TRACE(members);
        settings.platform = platform;
        openUnit(members);
        const std::size_t clicksBefore = clicks();
        tap(MAP);
        // The button clicks even when nothing opens. This is checked before the choice is tapped,
        // so that tap cannot change the count.
        EXPECT_EQ(clicks(), clicksBefore + 1);
        if (*choice) tap(choice);
        EXPECT_EQ(alert(), "");
        // The exchange hands over this case's URLs and empties the list for the next one.
        EXPECT_EQ(std::exchange(device.openedUrls, {}), *opened ? std::vector{QUrl(opened)} : std::vector<QUrl>());
    }
}

TEST_F(UnitDetail, AnAppliedUnitHasNoApplyButton) {
    launch();
    // The screen takes its unit from this global, so it has to be set before the push.
    ScreenList::forDetailSCObj = Record{{"jyuto_id", "5"}, {"address", "朝"}};
    ScreenController::navigator()->pushScreen(ScreenList::DETAIL_OF_TRIAL_APPLICATION_SCREEN);
    EXPECT_FALSE(shows(APPLY));
    EXPECT_EQ(history(), "5");
    tap(MAP);
    EXPECT_EQ(device.openedUrls.size(), 1);
    screenshot("detail-applied");
    tapBack();
    EXPECT_EQ(screen(), ScreenList::TOP_SCREEN);
}

TEST_F(UnitDetail, ANotificationShowsTheFirstRecordOnceTheNetworkIsBack) {
    launch();
    // The first attempt fails while the device is offline, so this reply is left for the retry
    // that follows the tap on OK.
    server.once(UNIT, Reply::with(R"([{"jyuto_id": "3", "dan_name": "甲", "my_yoyaku": "1"}, {"jyuto_id": "4"}])"));
    device.online = false;
    notify("3");
    EXPECT_THAT(alert(), HasText("0001"));
    device.online = true;
    tap("OK");
    advance(10ms);
    // 棟 and 号室 are added even when the building and the room are missing, hence 甲棟号室.
    EXPECT_EQ(find<Label>("detail_screen_header_article_title").text(), "甲棟号室");
    EXPECT_EQ(history(), "3");
    EXPECT_TRUE(shows(APPLY));
}

TEST_F(UnitDetail, ADeclinedNotificationDoesNotReplaceTheUnitBehindTheForm) {
    launch();
    notify("1");
    tap(APPLY);
    notify("2");
    tap("キャンセル");
    tapBack();
    // Had the app fetched the declined unit, the last request would name 2.
    EXPECT_EQ(server.last(UNIT).fields["jyuto_id"], "1");
    notify("2");
    EXPECT_EQ(history(), "2,1");
}

TEST_F(UnitDetail, ANotificationWithoutAUsableAnswerGoesBack) {
    launch();
    // The app wants a JSON array whose first record has an id. A bare object is refused like
    // broken text, even with an id in it, while a dropped reply has a code of its own.
    const std::pair<Reply, const char*> cases[] = {
        {Reply::dropped(), "0003"},    {Reply::with("<html>"), "0004"}, {Reply::with("[]"), "0004"},
        {Reply::with("[{}]"), "0004"}, {Reply::with("null"), "0004"},   {Reply::with(R"({"jyuto_id": "3"})"), "0004"},
    };
    for (const auto& [reply, code] : cases) {
        server.once(UNIT, reply);
        notify("3");
        EXPECT_THAT(alert(), HasText(code));
        tap("OK");
        EXPECT_EQ(screen(), ScreenList::TOP_SCREEN);
    }
    EXPECT_EQ(history(), "");
}

TEST_F(UnitDetail, AfterTheServersErrorTextTheApplyButtonOnlyClicks) {
    launch();
    server.once(UNIT, Reply::with(R"({"error": "掲載は終了しました"})"));
    notify("3");
    EXPECT_EQ(alert(), "エラー\n掲載は終了しました");
    tap("OK");
    screenshot("detail-refused");
    tap(APPLY);
    // One click is for OK and one for the button, which opens nothing: the screen stays and shows
    // no texts.
    EXPECT_EQ(clicks(), 2);
    EXPECT_EQ(screen(), ScreenList::DETAIL_OF_PUSH_NORTIFICATION_SCREEN);
    EXPECT_THAT(texts(ScreenController::navigator()), IsEmpty());
}

}  // namespace
}  // namespace mirea
