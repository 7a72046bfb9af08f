/*
 * Tests the top page with its news banners and unit tiles, and the news screen behind a banner.
 * Most tests script one answer, open the page with it and then tap, swipe or let time pass. The
 * state of the carousel reads as title, page and number of pages, and the second item of the
 * answer is page one. Time is advanced by hand, so the five seconds of the timer can be checked to
 * the millisecond. The later tests cover how a news text is split into links and cut when it is
 * too long.
 */
#include "kit/controls/ImageLoader.h"
#include "kit/controls/WebView.h"
#include "screens/ScreenController.h"
#include "screens/search/News.h"
#include "support/app/BrowsingJourney.h"

namespace mirea {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Every link in a news text goes by this name, so a second link is found by its index, 1.
constexpr auto LINK = "cummon_label_for_html";

class TopPage : public BrowsingJourney {
protected:
    /// One news item for each letter, with that for its title.
    void openWithNews(const QString& titles) {
        QStringList items;
        for (const QChar title : titles) {
            items << QString(R"({"title": "%1"})").arg(title);
        }
        openTopPage(NEWS, '[' + items.join(',') + ']');
    }

    void openNews(const QString& content) {
        // The content is put into the JSON as it is, so callers must escape it themselves: a line
        // break has to arrive here as a backslash and an n.
        openTopPage(NEWS, QString(R"([{"title": "題", "content": "%1"}])").arg(content));
        tapAt(carouselCenter());
    }
};

TEST_F(TopPage, ShowsTheServersNewsAndUnits) {
    launch();
    screenshot("top");
    EXPECT_EQ(carouselState(), "海の見える住まい、入居者募集中 1/5");
    scrollIntoView(*findAll(TILE).back());
    screenshot("top-end");

    scrollIntoView(*all<EndlessCarousel>().at(0));
    // One step back from page one leads to the last page, which is the first item of the answer.
    swipe(BACK);
    tapAt(carouselCenter());
    screenshot("news");
    EXPECT_THAT(texts(), testing::IsSupersetOf({"ミレアからのお知らせ", "新生活応援キャンペーン実施中"}));
    scrollIntoView(find(LINK, 1));
    screenshot("news-end");
    tapBack();
    // Returning from the news loads the top page again.
    EXPECT_EQ(server.requests(NEWS).size(), 2);
}

TEST_F(TopPage, ATileOpensItsUnitAndAnEmptyRecordHasNone) {
    openTopPage(RECOMMENDED, R"([{"dan_name": "甲", "tou_name": "1", "j_number": "101"}, {}, {"jyuto_id": "9"}])");
    // The empty record gets no tile, so the tile with index 1 belongs to the third record.
    ASSERT_EQ(findAll(TILE).size(), 2);
    EXPECT_THAT(texts(&find(TILE)), ElementsAre("甲1棟101号室"));
    tap(TILE, 1);
    EXPECT_EQ(screen(), ScreenList::DETAIL_OF_SEARCH_RESULT_SCREEN);
    EXPECT_EQ(ScreenList::forDetailSCObj, (Record{{"jyuto_id", "9"}}));
    EXPECT_EQ(clicks(), 0);
}

TEST_F(TopPage, AfterAFailureOnlyTheFooterIsLeft) {
    launch();
    for (const auto* script : {RECOMMENDED, NEWS}) {
        for (const Reply& failure : {Reply::dropped(), Reply::with("<html>"), Reply::with(R"({"error": "休止中"})")}) {
            server.clearRequests();
            // Applies to the next request only, which the logo brings about by making the page
            // anew.
            server.once(script, failure);
            tap("header_logo_button");
            tap("OK");
            // Nothing may be requested after the script that failed.
            EXPECT_EQ(server.scripts().last(), script);
            EXPECT_TRUE(shows("my_page_button"));
            EXPECT_FALSE(shows("article_search_button"));
        }
    }
    screenshot("top-failed");
}

TEST_F(TopPage, SurvivesRunawayAnswers) {
    // The closing empty record takes up the comma after the last repetition.
    const QString many = '[' + QString(R"({"title": "多", "dan_name": 1},)").repeated(20'000) + "{}]";
    server.always(NEWS, Reply::with(many.toUtf8()));
    openTopPage(RECOMMENDED, many);
    // The state is the title alone, so this many pages go without a page number.
    EXPECT_EQ(swipe(FORWARD), "多");
    EXPECT_EQ(findAll(TILE).size(), 300);
}

TEST_F(TopPage, SwipesTurnTheBannersEndlesslyBothWays) {
    openWithNews("ABC");
    // The items A, B and C are the pages 3, 1 and 2. A drag of 60 is too short to turn the page.
    EXPECT_EQ(swipe(-60), "B 1/3") << "a drag that snaps back";
    for (const char* state : {"C 2/3", "A 3/3", "B 1/3", "C 2/3"}) {
        EXPECT_EQ(swipe(FORWARD), state);
    }
    for (const char* state : {"B 1/3", "A 3/3", "C 2/3", "B 1/3", "A 3/3"}) {
        EXPECT_EQ(swipe(BACK), state);
    }
    EXPECT_EQ(screen(), ScreenList::TOP_SCREEN);
}

TEST_F(TopPage, TheTimerTurnsFiveSecondsAfterTheLastScrollAndNeverUnderAFinger) {
    launch();
    openWithNews("AB");
    // Two items are laid out twice, which gives four pages: B, A, B, A.
    EXPECT_EQ(afterWaiting(4999ms), "B 1/4");
    EXPECT_EQ(afterWaiting(1ms), "A 2/4");
    advance(3s);
    EXPECT_EQ(swipe(FORWARD), "B 3/4");
    // The swipe restarts the five seconds: after 4900 ms the page still stands, and 100 ms later
    // it turns. The three seconds before the swipe do not count.
    EXPECT_EQ(afterWaiting(4900ms), "B 3/4");
    EXPECT_EQ(afterWaiting(100ms), "A 4/4");

    const QPointF start = carouselCenter();
    press(start);
    for (qreal distance = 20; distance <= 60; distance += 20) {
        moveTo(start + QPointF(distance, 0));
    }
    // More than two intervals pass under the finger without a turn. On release the short drag
    // springs back to the same page.
    advance(11s);
    release(start + QPointF(60, 0));
    EXPECT_EQ(afterWaiting(0ms), "A 4/4");

    advance(5s);
    // The timer has just begun the turn from page 4 to page 1. The swipe does not undo it, and
    // only the next one goes back to page 4.
    EXPECT_EQ(swipe(BACK), "B 1/4") << "a swipe during the timer's turn";
    EXPECT_EQ(swipe(BACK), "A 4/4");
}

TEST_F(TopPage, ATurnDoesNotStartASlowPictureAfresh) {
    // Held, so the picture is still loading while the banners move. Loading it afresh at a turn
    // would show as a second request.
    server.once("B", Reply::with("", 404).held());
    QStringList items;
    for (const QString title : {"A", "B", "C", "D"}) {
        items << QString(R"({"title": "%1", "news_image": "%2"})").arg(title, server.url(title).toString());
    }
    openTopPage(NEWS, '[' + items.join(',') + ']');
    // Makes sure that the request is under way before the first turn.
    ASSERT_TRUE(server.waitFor("B"));
    for (const qreal direction : {FORWARD, BACK, BACK, FORWARD}) {
        swipe(direction);
    }
    server.release();
    waitForPictures();
    EXPECT_EQ(server.requests("B").size(), 1);
}

TEST_F(TopPage, FewerThanTwoBannersStayStillWithoutDots) {
    openWithNews("A");
    EXPECT_EQ(afterWaiting(6s), "A");
    // Empties the tiles as well, so that the page is seen with neither news nor units.
    server.always(RECOMMENDED, Reply::with("[]"));
    openWithNews("");
    EXPECT_EQ(afterWaiting(6s), "no page");
    EXPECT_TRUE(shows("article_search_button"));
    screenshot("top-empty");
}

TEST_F(TopPage, ABannerLeadsToItsEstatesBeforeItsLinkAndElseToItsNews) {
    openTopPage(NEWS, R"([{"title": "A", "danchi_id": "73,4", "link_url": "http://localhost/"}])");
    tapAt(carouselCenter());
    EXPECT_EQ(screen(), ScreenList::LIST_OF_SEARCH_RESULT_SCREEN);
    // The estates win over the link, and their ids are passed on as the search field dn.
    EXPECT_EQ(ScreenList::forSearchObj, (Record{{"dn", "73,4"}}));
    EXPECT_EQ(clicks(), 0);

    openTopPage(NEWS, R"([{"title": "<b>A</b>", "danchi_id": null, "link_url": ""}])");
    // Opening the page anew has also cleared the search left by the first banner.
    EXPECT_FALSE(ScreenList::forSearchObj);
    tapAt(carouselCenter());
    EXPECT_THAT(texts(&find<News>("<b>A</b>").content()), ElementsAre("<b>A</b>"));
}

TEST_F(TopPage, NewsWithoutContentShowsItsPictureAndTitleOnly) {
    const QUrl picture = server.url("pictures/news/guide.png");
    openTopPage(NEWS, QString(R"([{"title": "本文のないお知らせ", "news_image": "%1"}])").arg(picture.toString()));
    tapAt(carouselCenter());
    ASSERT_EQ(screen(), ScreenList::NEWS_SCREEN);
    // The picture arrives after the screen has opened and would still be null without the wait.
    waitForPictures();
    screenshot("news-no-content");

    const QQuickItem& content = find<News>("本文のないお知らせ").content();
    EXPECT_THAT(texts(&content), ElementsAre("本文のないお知らせ"));
    const std::vector<ImageLoader*> pictures = all<ImageLoader>(&content);
    ASSERT_EQ(pictures.size(), 1);
    EXPECT_FALSE(pictures[0]->picture().isNull());
    EXPECT_LT(frameOf(*pictures[0]).bottom(), frameOf(find("本文のないお知らせ")).top());
}

TEST_F(TopPage, ABannerOpensItsWebPageAgainAfterThatWasClosed) {
    const QUrl page = server.url("privacypolicy.html");
    openTopPage(NEWS, QString(R"([{"title": "A", "link_url": "%1"}])").arg(page.toString()));
    for (int visit = 0; visit < 2; ++visit) {
        tapAt(carouselCenter());
        ASSERT_EQ(all<WebView>().size(), 1);
        EXPECT_EQ(all<WebView>()[0]->url(), page);
        // Closes the web view, so the next round shows that the same address can be opened twice.
        chooseInMenu("Webサイトを見る");
        ASSERT_THAT(all<WebView>(), IsEmpty());
    }
}

TEST_F(TopPage, ATapOnAMovingBannerIsIgnoredAndTheNextOneCounts) {
    openWithNews("ABC");
    // The banner is still springing back when the tap comes, because nothing waits for the
    // animation in between.
    drag(carouselCenter(), carouselCenter() + QPointF(60, 0));
    tapAt(carouselCenter());
    EXPECT_EQ(afterWaiting(0ms), "B 1/3");
    // Brings the timer's turn, and the next tap falls into it. The turn still ends on C.
    advance(5s);
    tapAt(carouselCenter());
    EXPECT_EQ(afterWaiting(0ms), "C 2/3");

    drag(carouselCenter(), carouselCenter() + QPointF(60, 0));
    tapAt(carouselCenter());
    finishAnimations();
    tapAt(carouselCenter());
    ASSERT_EQ(screen(), ScreenList::NEWS_SCREEN);
    EXPECT_EQ(ScreenList::forNewsObj->text("title"), "C");
}

TEST(NewsText, IsSplitAtItsWebAddresses) {
    // The flag marks the pieces that are links. A scheme without an address stays plain text,
    // capital letters are accepted, and an address ends before the first Japanese character. Text
    // between two links is kept, even a single space.
    const std::pair<const char*, std::vector<News::Piece>> cases[] = {
        {"", {}},
        {"本文 http:// だけ", {{"本文 http:// だけ"}}},
        {"詳細はHTTPS://a.jp/?a=1&b=2をご覧", {{"詳細は"}, {"HTTPS://a.jp/?a=1&b=2", true}, {"をご覧"}}},
        {"ftp://a.jp http://a.jp", {{"ftp://a.jp", true}, {" "}, {"http://a.jp", true}}},
    };
    for (const auto& [content, pieces] : cases) {
        EXPECT_EQ(News::mySprlitStrReturnLabelAry(content), pieces) << content;
    }
}

TEST_F(TopPage, ARunawayNewsTextIsDrawnInPartButALinkInItLeadsToItsWholeAddress) {
    // The prefix has 12 characters, so the result is exactly as long as asked: link(52) ends in 40
    // times x. A length below 12 makes no sense here.
    const auto link = [](qsizetype length) { return "http://a.jp/" + QString(length - 12, 'x'); };
    // After a link of 52 characters, a text whose character of several code units the cut falls `inside`.
    const auto straddling = [](const QString& character, qsizetype inside) {
        // Places the character so that it begins `inside` units before position 10,000, counting
        // the link. For the flag with 2, 9,946 fillers follow the 52 of the link, so it begins at
        // 9,998 and the cut falls between its two halves.
        return QString(10'000 - 52 - inside, u'行') + character + u'行';
    };
    struct Case {
        QString before;
        QString address;
        QString after;
        // Whether text is left out: a link of 9,998 fits by itself, but with three more characters
        // it makes 10,001.
        bool isCut;
        /// How the last text drawn ends.
        QString end{};
    };
    // A link that the cut would have split, one longer than what a label draws, and ones about as long as that, whose
    // label may cut them for their tags.
    const Case cases[] = {
        {QString(9'990, u'文'), link(52), QString(100'000, u'行'), true},
        {QString(9'990, u'文'), link(12'012), QString(100'000, u'行'), true},
        {"", link(9'998), "", false},
        {"", link(9'998), "行行行", true},
        {"", link(9'999), "行行行", true},
        {"", link(10'000), "行行行", true},
        {"", link(10'010), "行行行", true},
        // What the cut would split is left out whole.
        {"", link(52), straddling("🇯🇵", 2), true, "行…"},
        {"", link(52), straddling("か\u3099", 1), true, "行…"},
        {"", link(52), straddling("葛\U000E0100", 1), true, "行…"},
        {"", link(52), straddling("👩\u200D👧", 3), true, "行…"},
        {"", link(52), straddling("𠮷", 1), true, "行…"},
        // As the JSON of the answer writes it.
        {"", link(52), straddling("\\r\\n", 1), true, "行…"},
    };
    for (const auto& [before, address, after, isCut, end] : cases) {
        openNews(before + address + after);
        tap(LINK);
        // Takes the opened addresses out, so that each case sees only its own.
        EXPECT_THAT(std::exchange(device.openedUrls, {}), ElementsAre(QUrl(address)));
        // The last text drawn, and only that, ends in a "…" where anything is left out.
        QStringList drawn;
        for (const TextRenderer* text : all<TextRenderer>(&find<AbstractSC>(LINK).content())) {
            // Reads the text from the item that draws it, as that is where the cut shows.
            drawn << text->childItems().at(0)->property("text").toString();
        }
        const auto endsCut = [](const QString& text) { return text.endsWith(u'…'); };
        EXPECT_EQ(std::ranges::count_if(drawn, endsCut), isCut ? 1 : 0) << address.size();
        EXPECT_EQ(endsCut(drawn.last()), isCut) << address.size();
        EXPECT_TRUE(drawn.last().endsWith(end)) << drawn.last().right(12).toStdString();
    }
}

TEST_F(TopPage, ANewsLinkOpensOnATapButNotAfterADrag) {
    const QString content = "http://a.jp/news" + QString("\\n行").repeated(60);
    // Worked out anew at each call, because the link moves when the page scrolls.
    const auto onLink = [this] { return frameOf(find(LINK)).topLeft() + QPointF(40, 12); };
    openNews(content);
    // Begins on the link and ends 200 further down, so the release must count as the end of a
    // scroll and not as a tap.
    drag(onLink(), onLink() + QPointF(0, 200));
    EXPECT_THAT(device.openedUrls, IsEmpty());

    // The page is left while it is still springing back.
    ASSERT_TRUE(ScreenController::isScroolingForNewsSC);
    tapBack();
    tapAt(carouselCenter());
    const std::size_t clicksBefore = clicks();
    tapAt(onLink());
    EXPECT_THAT(device.openedUrls, ElementsAre(QUrl("http://a.jp/news")));
    EXPECT_EQ(clicks(), clicksBefore);
}

}  // namespace
}  // namespace mirea
