/*
 * Checks that the app's built-in code tables and the server's made-up content fit together and
 * cover the cases the app has to show. The table tests need no server, while the others fetch
 * units, news, pictures and pages from one. Many checks ask for variety rather than exact records,
 * so content may change as long as each kind of value still occurs.
 */
#include <QImage>
#include <QRegularExpression>

#include "networkutil/ArticleNameUtil.h"
#include "networkutil/BlockUtil.h"
#include "networkutil/MadoriUtil.h"
#include "networkutil/RentKindUtil.h"
#include "networkutil/StationUtil.h"
#include "server/ServerTest.h"

namespace mirea {
namespace {

using ServerContent = ServerTest;

// The pointer to member selects the column, so one function serves every table whose rows hold C
// strings. Row order is kept and repeated texts stay, which the callers rely on for positions and
// counts.
template <class Row, std::size_t Size>
QStringList texts(const std::array<Row, Size>& table, const char* Row::*column) {
    QStringList list;
    for (const Row& row : table)
        list << row.*column;
    return list;
}

// A failed fetch becomes empty data and thus a null image of size 0 x 0, so the size checks of the
// callers fail instead of the helper.
QImage picture(const QString& url) {
    return QImage::fromData(ServerUser::fetch(url).value_or(""));
}

TEST(CodeTables, NamesAreDistinctAndFitTheirTiles) {
    // Each case gives the texts, how many distinct ones there must be, and the greatest length in
    // UTF-16 units. The 36 stations share 11 railways, so repeats are expected in that column
    // alone.
    const std::tuple<QStringList, int, int> cases[] = {
        {texts(BlockUtil::BLOCK_ARRAY, &BlockUtil::Row::name), 23, 5},
        {texts(StationUtil::STATION_ARRAY, &StationUtil::Row::name), 36, 5},
        {texts(StationUtil::STATION_ARRAY, &StationUtil::Row::railway), 11, 15},
        {texts(ArticleNameUtil::ARTICLE_ARRAY, &ArticleNameUtil::Row::name), 53, 9}};
    for (const auto& [names, count, longest] : cases) {
        EXPECT_EQ(QSet(names.begin(), names.end()).size(), count);
        for (const QString& name : names)
            EXPECT_LE(name.size(), longest) << qPrintable(name);
    }
}

TEST(CodeTables, EstatesFollowTheirAreasInOrderAndSphere) {
    const QStringList areas = texts(BlockUtil::BLOCK_ARRAY, &BlockUtil::Row::name);
    qsizetype previous = 0;
    for (const auto& estate : ArticleNameUtil::ARTICLE_ARRAY) {
        const qsizetype area = areas.indexOf(estate.ward);
        // An unknown ward gives -1, which is below any valid `previous` and fails here. Equal
        // positions pass, since several estates may share an area.
        EXPECT_GE(area, previous) << estate.name;
        // Positions 0 to 8 belong to the first sphere, 9 to 19 to the second and the rest to the
        // third, so inserting an area in the table moves these limits.
        EXPECT_STREQ(estate.sphere, area < 9 ? "ソマル" : area < 20 ? "ハルネ" : "テルカ") << estate.name;
        previous = area;
    }
}

TEST_F(ServerContent, UnitsAreFlatTextsThatShowEveryIconMarkAndGap) {
    const Records units = allUnits();
    // Passes from 450 to 550 units.
    EXPECT_NEAR(units.size(), 500, 50);
    for (const Record& unit : units) {
        for (const auto& [key, value] : unit)
            ASSERT_TRUE(value.isText()) << key;
    }
    // `removeDuplicates` returns how many entries it removed, so 0 means that no id occurs twice.
    EXPECT_EQ(column(units, "jyuto_id").removeDuplicates(), 0);

    const std::pair<const char*, QStringList> cases[] = {
        {"kind_id", texts(RentKindUtil::RENT_KIND_ARRAY, &RentKindUtil::Row::text)},
        {"reform", {"", "1", "2", "1,2"}},
        {"free_rent", {"", "1", "2", "3"}},
        {"ev", {"t", "f", ""}},
        {"yokoku_flg", {"t", "f"}},
        {"betuwaku_flg", {"t", "f"}},
        {"eq_kanrinin", {"t", "f"}},
        {"nairankanou", {"0", "1"}}};
    // Each listed value must occur in at least one unit. Further values are allowed, so this does
    // not catch an unexpected one.
    for (const auto& [key, values] : cases)
        EXPECT_THAT(column(units, key), testing::IsSupersetOf(values)) << key;

    // These fields must be empty in some units and filled in others, so that the app meets both
    // cases.
    for (const char* key :
         {"tou_img", "madori_img", "room_img010", "room_img01_txt", "block_img", "map_url", "nyukyo_mess", "nairan_res",
          "nairan_form", "shuhen_info", "recom_txt", "comm2", "ep", "net_id", "parking_shikikin"}) {
        const qsizetype gaps = column(units, key).count("");
        EXPECT_TRUE(gaps > 0 && gaps < std::ssize(units)) << key;
    }
    for (const auto& plan : MadoriUtil::MADORI_ARRAY) {
        EXPECT_FALSE(user.list("data_output_test.php", {{"madori_id", plan.madori_id}}).empty()) << plan.text;
    }
}

TEST_F(ServerContent, RecommendsSixUnitsThatAreFreeToApplyFor) {
    const QStringList ids = column(user.list("osusume_data_get.php"), "jyuto_id");
    // All six ids go into one request. Comparing with six "0" checks the number of units and their
    // state at once: five units, or one taken by somebody else, would fail.
    EXPECT_EQ(column(user.list("user_jyuto_get.php", {{"jyuto_id", ids.join(',')}}), "other_yoyaku"),
              QStringList(6, "0"));
}

TEST_F(ServerContent, DrawsEveryPictureThatAUnitNames) {
    std::vector<QImage> seen;
    const Record unit = user.list("user_jyuto_get.php", {{"jyuto_id", "1"}}).at(0);
    for (const auto& [key, value] : unit) {
        // Picks the pictures by their ending, so a new picture field is covered without being
        // named here, though the total below must then change.
        if (!value.text().endsWith(".png")) continue;
        const QImage image = picture(value.text());
        EXPECT_EQ(image.size(), key == "block_img" || key == "dan_img" ? QSize(1200, 800) : QSize(800, 600)) << key;
        // Compares the pixels with every earlier picture, so two fields that show the same drawing
        // fail even when their addresses differ.
        EXPECT_EQ(std::ranges::count(seen, image), 0) << key;
        seen.push_back(image);
    }
    EXPECT_EQ(seen.size(), 14u);
    EXPECT_NE(picture(server.baseUrl() + "pictures/building/100.png"), picture(unit.text("tou_img")));

    // An unknown number, an unknown kind, a news picture under a bare number and a page name that
    // is not served must all give no content.
    for (const char* path :
         {"pictures/building/9999.png", "pictures/attic/1.png", "pictures/news/1.png", "layout.html"}) {
        EXPECT_FALSE(ServerUser::fetch(server.baseUrl() + path)) << path;
    }
}

TEST_F(ServerContent, NewsOfEveryKindLeadsSomewhere) {
    // Collects the kinds met along the way, since the checks inside the loop would also pass if a
    // kind were absent.
    QSet<QString> kinds;
    for (const Record& item : user.list("news_data_get.php")) {
        EXPECT_EQ(picture(item.text("news_image")).size(), QSize(1160, 380));
        if (!item.text("danchi_id").isEmpty()) {
            kinds << "estates";
            EXPECT_FALSE(user.list("data_output_test.php", {{"dn", item["danchi_id"]}}).empty());
        } else if (!item.text("link_url").isEmpty()) {
            kinds << "page";
            EXPECT_TRUE(ServerUser::fetch(item.text("link_url")));
        } else {
            kinds << "text";
            for (const auto& link : QRegularExpression("http\\S+").globalMatch(item.text("content"))) {
                // Added on top of "text", so one item can count for two kinds. The total of 4
                // therefore needs at least one text that contains a link.
                kinds << "text with links";
                EXPECT_TRUE(ServerUser::fetch(link.captured()));
            }
        }
    }
    EXPECT_EQ(kinds.size(), 4);
}

TEST_F(ServerContent, ServesTheWebPages) {
    const std::pair<const char*, const char*> pages[] = {{"", "選ばれる理由"},
                                                         {"privacypolicy.html", "利用目的"},
                                                         {"app_module2/mobile/operation.html", "お部屋を探す"},
                                                         {"app_module2/mobile/kiyaku.html", "禁止事項"},
                                                         {"app_module2/mobile/info.html", "お電話"},
                                                         {"app_module2/mobile/credit.html", "フォント"}};
    for (const auto& [path, heading] : pages) {
        // A page that cannot be fetched counts as empty text and fails for lack of its heading.
        EXPECT_THAT(ServerUser::fetch(server.baseUrl() + path).value_or("").toStdString(), testing::HasSubstr(heading));
    }
}

}  // namespace
}  // namespace mirea
