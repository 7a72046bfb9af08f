/*
 * Drives plain, grouped and spinner lists through taps, drags and the wheel and checks selection,
 * row positions, the amount of work and the drawn result. Tests that depend on uneven rows use
 * UnevenRow, which derives its height from its index and counts how often rows are made and
 * filled. For those, rowTops verifies that the existing rows join up and cover the stage, and
 * returns their tops for comparison before and after a movement. Other tests use styled lists with
 * numbered records, where a row is found by its label.
 */
#include "kit/controls/GroupedList.h"
#include "kit/controls/Label.h"
#include "kit/controls/LayoutGroupListItemRenderer.h"
#include "kit/controls/List.h"
#include "kit/controls/ListItemRenderer.h"
#include "kit/controls/PageIndicator.h"
#include "kit/controls/ScrollContainer.h"
#include "kit/controls/SpinnerList.h"
#include "support/ui/KitTest.h"
#include "support/ui/numberedRecords.h"

namespace mirea {
namespace {

using testing::ElementsAre;

/// Of a height that differs from row to row. A tap selects it.
class UnevenRow : public LayoutGroupListItemRenderer {
public:
    // Shared by all rows and kept from test to test, so whoever reads the counters must reset them
    // first.
    static inline int made = 0;
    static inline int filled = 0;

    // Multiplication and remainder go from left to right, giving heights from 60 to 149: rows 0,
    // 1, 2 and 3 are 60, 97, 134 and 81 high.
    static qreal heightOf(int index) { return 60 + index * 37 % 90; }

    UnevenRow() {
        ++made;
        onTriggered(this, [this] { setSelected(true); });
    }

private:
    void commitData() override {
        // Counts each time a row takes on a record, so a reused row adds here but not to made.
        ++filled;
        _label.setText(record()->text("label"));
        _label.setFixedHeight(heightOf(index()));
    }

    Label& _label = add<Label>();
};

class ListTest : public KitTest {
protected:
    List& unevenList(int rows) {
        auto& list = stage.add<List>(numberedRecords(rows));
        list.setItemRendererType<UnevenRow>();
        list.setAnchors(Anchors::fill());
        return list;
    }

    /// The tops of the rows that exist, which must follow each other without a gap and fill the stage.
    std::map<int, qreal> rowTops() {
        std::map<int, qreal> tops;
        const auto rows = all<UnevenRow>();
        // Starts from the first existing row, so at least one must exist. It may begin above the
        // stage but not below its top edge.
        qreal y = frameOf(*rows.front()).top();
        EXPECT_LE(y, 0);
        for (UnevenRow* row : rows) {
            // y is the sum of the heights so far, so a gap, an overlap or a wrong order fails at
            // the row where it begins.
            EXPECT_EQ(frameOf(*row), QRectF(0, y, Stage::WIDTH, UnevenRow::heightOf(row->index())));
            EXPECT_THAT(texts(row), ElementsAre(QString::number(row->index())));
            tops[row->index()] = y;
            y += row->height();
        }
        EXPECT_GE(y, Stage::HEIGHT);
        return tops;
    }
};

TEST_F(ListTest, KeepsItsSelectionInTheOrderOfSelectionAndReportsEachChange) {
    auto& list = stage.add<List>("tilerows_list", numberedRecords(6, "text"));
    // A reference to a running counter, so each later check reads the count of that moment.
    const int& changes = count(list, List::CHANGE);
    tap("1");
    tap("2");
    tap("2");
    EXPECT_THAT(list.selectedIndices(), ElementsAre(2));
    // The second tap on 2 selects what is already selected and reports nothing.
    EXPECT_EQ(changes, 2);

    list.setSelectionMode(SelectionMode::Multiple);
    for (const char* row : {"5", "0", "2", "2"})
        tap(row);
    // The 2 carried over from single selection is removed by the first tap and appended by the
    // second, so it ends up last.
    EXPECT_THAT(list.selectedIndices(), ElementsAre(5, 0, 2));
    EXPECT_EQ(list.selectedItems().front().text("text"), "5");

    // Indices out of range and the repeated 4 are dropped, leaving 4 and 1. The next call
    // therefore changes nothing.
    list.setSelectedIndices({4, 99, 1, 4, -1});
    list.setSelectedIndices({4, 1});
    EXPECT_THAT(list.selectedIndices(), ElementsAre(4, 1));
    EXPECT_TRUE(find<ListItemRenderer>("4").isSelected());
    EXPECT_FALSE(find<ListItemRenderer>("5").isSelected());
    // Two changes from single selection, four from the taps in multiple mode and one from the
    // first setSelectedIndices.
    EXPECT_EQ(changes, 7);

    list.setSelectionMode(SelectionMode::None);
    tap("3");
    EXPECT_EQ(list.selectedItem(), nullptr);
    EXPECT_FALSE(find<ListItemRenderer>("3").isSelected());
}

TEST_F(ListTest, AChangeHandlerMayClearTheSelectionOrDisposeTheList) {
    auto& list = stage.add<List>("custom_drawers_list", numberedRecords(3));
    std::vector<int> chosen;
    list.onChange(&stage, [&] {
        // Clearing the selection below calls this handler again from within itself. Without the
        // return, that inner call would record -1.
        if (list.selectedIndex() < 0) return;
        chosen.push_back(list.selectedIndex());
        // After the clearing, a second tap on 1 is a change again. On row 2 the list goes while
        // its own tap is still being handled.
        chosen.back() == 2 ? list.dispose() : list.setSelectedIndex(-1);
    });
    for (const char* row : {"1", "1", "2"})
        tap(row);
    EXPECT_THAT(chosen, ElementsAre(1, 1, 2));
}

TEST_F(ListTest, NewDataClearsTheSelectionReturnsToTheTopAndCancelsATouch) {
    List& list = unevenList(200);
    // Row 150 lies at least 150 * 60 = 9000 down, far below the first screen, so the later check
    // of row 0 proves a return to the top.
    tap("150");
    EXPECT_EQ(list.selectedIndex(), 150);
    const int& changes = count(list, List::CHANGE);

    press({300, 500});
    // The data changes between press and release, and the release must not select the new row
    // under the finger.
    list.setDataProvider(numberedRecords(100));
    settle();
    release({300, 500});
    EXPECT_EQ(list.selectedIndex(), -1);
    // The counter was attached after the first tap, so this one change is the clearing of the
    // selection.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(rowTops().at(0), 0);

    list.setDataProvider({});
    EXPECT_THAT(texts(), ElementsAre());
}

TEST_F(ListTest, TenThousandRowsTakeNoMoreWorkThanAHundred) {
    const auto work = [this](int rows) {
        UnevenRow::made = UnevenRow::filled = 0;
        List& list = unevenList(rows);
        // The scrolls end at 4900, which both lists can reach: their first 90 rows alone are 9405
        // high, as the remainder takes each value from 0 to 89 once.
        for (int y = 0; y < 5000; y += 100)
            list.scrollToPosition({0, 1.0 * y});
        // The second set of data belongs to the measured work, so rows that were rebuilt instead
        // of refilled would show in the count.
        list.setDataProvider(numberedRecords(rows));
        settle();
        list.dispose();
        return std::pair(UnevenRow::made, UnevenRow::filled);
    };
    const auto few = work(100);
    EXPECT_EQ(work(10'000), few);
    EXPECT_LT(few.first, 30);
    // Refilling some ten visible rows on each of 50 scrolls would take about 500 fills, so the
    // limit holds only if rows that stay in view are left alone.
    EXPECT_LT(few.second, 110);
}

TEST_F(ListTest, RowsFollowTheFingerExactlyAlsoWhereTheyWereNeverMeasured) {
    List& list = unevenList(10'000);
    for (const int step : {40, -40}) {
        // Jumps to row 5400 or 4600, past thousands of rows that were never shown, so their
        // heights cannot have been measured.
        list.scrollToIndex(5000 + 10 * step);
        // The finger starts near the edge it moves away from, as 23 moves of 40 cover 920 of the
        // stage's 1136.
        QPointF finger(300, step > 0 ? 50 : 1090);
        press(finger);
        // These first moves get the drag under way, so that the exact comparison starts with the
        // list already following.
        for (int i = 0; i < 3; ++i)
            moveTo(finger += QPointF(0, step));
        for (int i = 0; i < 20; ++i) {
            // Takes the sixth existing row as a mark, far enough from the top to survive a step.
            // The pair is copied out of the temporary map.
            const auto [row, top] = *std::next(rowTops().begin(), 5);
            moveTo(finger += QPointF(0, step));
            ASSERT_EQ(rowTops().at(row), top + step);
        }
        const auto [row, top] = *std::next(rowTops().begin(), 5);
        release(finger);
        finishAnimations();
        // Letting go must not shift the mark, even after all animations have ended.
        EXPECT_EQ(rowTops().at(row), top);
    }
    EXPECT_EQ(list.selectedIndex(), -1);

    list.scrollToIndex(9999);
    // The last row cannot reach the top of the stage, so the list stops with that row's lower edge
    // at the bottom.
    EXPECT_EQ(rowTops().at(9999), Stage::HEIGHT - UnevenRow::heightOf(9999));
    list.scrollToPosition({0, 0});
    EXPECT_EQ(rowTops().at(0), 0);
}

TEST_F(ListTest, WithoutAHeightOfItsOwnItIsAsHighAsItsRows) {
    auto& page = stage.add<ScrollContainer>(VerticalLayout{});
    page.setAnchors(Anchors::fill());
    auto& list = page.add<List>("custom_article_list", numberedRecords(40));
    list.setItemRendererType<UnevenRow>();
    qreal rows = 0;
    for (int i = 0; i < 40; ++i)
        rows += UnevenRow::heightOf(i);
    // Inside a scrolling page the list shows its full height: all 40 rows and the 39 gaps of 10
    // between them.
    EXPECT_EQ(frameOf(list).size(), QSizeF(608, rows + 39 * 10));

    list.setDataProvider(numberedRecords(3));
    list.setHasVariableRowHeight(false);
    // The three rows would be 60, 97 and 134 high, but with variable heights off each takes 134,
    // which makes 3 * 134 + 20 = 422.
    EXPECT_EQ(frameOf(list).height(), 3 * UnevenRow::heightOf(2) + 2 * 10);
}

TEST_F(ListTest, ACarouselSnapsToPagesAndTheIndicatorFollowsTaps) {
    auto& list = stage.add<List>("custom_banner_list", numberedRecords(3, "title"));
    list.setFixedSize(580, 224);
    const int& completions = count(list, List::SCROLL_COMPLETE);
    drag({500, 100}, {300, 100});
    finishAnimations();
    // A drag of 200 on a page of 580 must end on the next page, not where the finger left it.
    EXPECT_EQ(list.scrollPosition(), QPointF(580, 0));
    EXPECT_EQ(list.pageCount(), 3);
    EXPECT_EQ(completions, 1);
    EXPECT_LE(frameOf(find("1")).bottom(), 224);
    tapAt({290, 100});
    EXPECT_EQ(list.selectedIndex(), 1);

    wheel({290, 100}, 3, Qt::Horizontal);
    finishAnimations();
    // Two pages of 580 along is the last of three, and the whole wheel movement counts as one
    // completed scroll.
    EXPECT_EQ(list.scrollPosition(), QPointF(2 * 580, 0));
    EXPECT_EQ(completions, 2);

    auto& indicator = stage.add<PageIndicator>();
    indicator.setAnchors({.top = 300, .right = 0, .left = 0});
    indicator.setPageCount(3);
    const int& moves = count(indicator, PageIndicator::CHANGE);
    for (const qreal x : {20, 600, 600, 600, 20})
        tapAt({x, 315});
    // The index runs 0, 1, 2, 2, 1: the first tap at the left end and the third at the right move
    // nothing, which leaves three changes.
    EXPECT_EQ(indicator.selectedIndex(), 1);
    EXPECT_EQ(moves, 3);
}

TEST_F(ListTest, APageScrollsUnderAFingerOrTheWheelOnAListThatDoesNot) {
    auto& page = stage.add<ScrollContainer>(VerticalLayout{.align = Align::Stretch});
    page.setAnchors(Anchors::fill());
    auto& carousel = page.add<List>("custom_banner_list", numberedRecords(3, "title"));
    auto& tiles = page.add<List>("tilerows_list", numberedRecords(90, "text"));
    // Each gesture starts over a list inside the page, two on the carousel and two on the tiles,
    // by finger and by wheel.
    const std::function<void()> gestures[] = {[&] {
                                                  drag({320, 200}, {320, 20});
                                              },
                                              [&] {
                                                  drag({320, 610}, {320, 400});
                                              },
                                              [&] {
                                                  wheel({320, 100}, 2);
                                              },
                                              [&] {
                                                  wheel({320, 610}, 2);
                                              }};
    for (const auto& gesture : gestures) {
        page.scrollToPosition({0, 0});
        gesture();
        finishAnimations();
        // The pointer difference prints the index of the gesture that failed.
        EXPECT_GT(page.scrollPosition().y(), 0) << &gesture - gestures;
    }
    // The vertical gestures must neither turn the carousel's page nor select a row they started
    // on.
    EXPECT_EQ(carousel.pageIndex(), 0);
    EXPECT_EQ(carousel.selectedIndex(), -1);
    EXPECT_EQ(tiles.selectedIndex(), -1);
}

/// The share of the pixels in which two pictures differ visibly.
double difference(const QImage& one, const QImage& other) {
    int differing = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            // Grey values up to 24 apart count as equal, so slight differences in smoothing do not
            // add up.
            differing += std::abs(qGray(one.pixel(x, y)) - qGray(other.pixel(x, y))) > 24;
        }
    }
    return 1.0 * differing / (one.width() * one.height());
}

TEST_F(ListTest, AFlattenedListLooksAsADirectOneDoesAtAnyScaleAndHeightAlsoWhilePressed) {
    stage.setBackgroundSkin(Skin::solid(Qt::white));
    auto& list = stage.add<List>("tilerows_list");
    // Run with MIREA_TEST_QPA=xcb to reach the cached picture.
    const bool hasGpu = window.rendererInterface()->graphicsApi() != QSGRendererInterface::Software;
    const std::tuple<QSize, int, bool> cases[] = {
        {{640, 1136}, 12, true}, {{1280, 2272}, 12, true}, {{640, 1136}, 660, false}};
    for (const auto& [size, rows, isCached] : cases) {
        window.resize(size);
        ASSERT_TRUE(waitUntil([this, width = size.width()] { return stage.scale() == width / Stage::WIDTH; }));
        list.setDataProvider(numberedRecords(rows, "text"));
        const QImage untouched = grab();
        const QObject& layer = *find<ListItemRenderer>("0").parentItem()->property("layer").value<QObject*>();
        // The row's parent item carries the layer. The list of 660 rows is expected to go without
        // one even on a GPU.
        EXPECT_EQ(layer.property("enabled").toBool(), isCached && hasGpu);

        press({100, 50});
        const QImage flattened = grab();
        // The press is still held, so both pictures show the same state, once from the flattened
        // list and once drawn directly.
        list.unflatten();
        EXPECT_LT(difference(flattened, grab()), 0.0005) << size.width() << " " << rows;
        // Guards the comparison above: if the press were not visible at all, two equal pictures
        // would prove nothing. At 640 by 1136 the limits are about 363 and 1454 pixels.
        EXPECT_GT(difference(flattened, untouched), 0.002) << size.width() << " " << rows;
        release({100, 50});
        // Restores flattening for the next case, which uses the same list.
        list.flatten();
    }
}

TEST_F(ListTest, AGroupedListShowsItsBandsAndStylesEachRowByItsPlace) {
    const auto row = [](const char* label) { return Value(Record{{"label", label}}); };
    auto& list = stage.add<GroupedList>(
        GroupedList::STYLE_INSET,
        Records{{{"header", "甲"}, {"children", Value::List{row("a"), row("b"), row("c")}}, {"footer", "以上"}},
                {{"children", Value::List{row("d")}}}});
    // The second group has no header or footer and so adds no band, just its row.
    EXPECT_THAT(texts(), ElementsAre("甲", "a", "b", "c", "以上", "d"));
    const std::pair<const char*, std::string_view> places[] = {{"a", GroupedList::STYLE_INSET_FIRST_ITEM},
                                                               {"b", GroupedList::STYLE_INSET_ITEM},
                                                               {"c", GroupedList::STYLE_INSET_LAST_ITEM},
                                                               {"d", GroupedList::STYLE_INSET_SINGLE_ITEM}};
    for (const auto& [label, style] : places)
        EXPECT_TRUE(find<ListItemRenderer>(label).hasStyleName(style)) << label;

    tap("d");
    tap("甲");
    // The tap on the header came last, yet d stays selected, because a band is not a row.
    EXPECT_EQ(list.selectedItem()->text("label"), "d");
}

TEST_F(ListTest, ASpinnerSelectsTheRowThatComesToRestInItsMiddle) {
    auto& spinner = stage.add<SpinnerList>(numberedRecords(30));
    spinner.setFixedWidth(300);
    const auto isInMiddle = [&](int row) {
        // The selection is settled by where the spinner comes to rest, so the animation has to end
        // before anything is compared.
        finishAnimations();
        return spinner.selectedIndex() == row &&
               frameOf(find<ListItemRenderer>(QString::number(row))).center() == frameOf(spinner).center();
    };
    EXPECT_TRUE(isInMiddle(0));
    drag({150, 400}, {150, 190});
    // Dragging up by 210 brings row 2 to rest exactly in the middle, whatever remainder the finger
    // left.
    EXPECT_TRUE(isInMiddle(2));
    tap("3");
    EXPECT_TRUE(isInMiddle(3));
    spinner.setSelectedIndex(29);
    // Even the last row can reach the middle, where a plain list would stop with it at the bottom.
    EXPECT_TRUE(isInMiddle(29));
}

}  // namespace
}  // namespace mirea
