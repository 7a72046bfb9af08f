/*
 * Checks the frames that the column, row, tile and anchor layouts give their items. Most tests
 * build a 400 wide group with group, fill it with plain boxes of known size and compare frames
 * against figures worked out by hand. They then change a size, a text or a visibility and read the
 * frames again, which must reflect the change without any explicit layout call.
 */
#include "kit/controls/Image.h"
#include "kit/controls/Label.h"
#include "support/ui/KitTest.h"

namespace mirea {
namespace {

class LayoutTest : public KitTest {
protected:
    LayoutGroup& group(const Layout& layout) {
        auto& added = stage.add<LayoutGroup>(layout);
        added.setFixedWidth(400);
        return added;
    }

    static Image& box(LayoutGroup& parent, qreal width, qreal height) {
        return parent.add<Image>(Skin::solid(Qt::red, {width, height}));
    }
};

TEST_F(LayoutTest, AColumnHonoursPaddingGapsPercentsAndHiddenItems) {
    auto& column = group(VerticalLayout{.gap = 10, .align = Align::Center, .padding = Padding::all(20)});
    auto& first = box(column, 100, 50);
    auto& hidden = box(column, 100, 500);
    auto& half = box(column, 10, 30);
    half.setPercentWidth(50);
    hidden.setShown(false);

    // Padding leaves 360 of the 400, so the first box starts at 20 + (360 - 100) / 2 = 150.
    EXPECT_EQ(frameOf(first), QRectF(150, 20, 100, 50));
    // Half of 360 is 180. The top is 20 + 50 + 10 = 80, since the hidden box takes neither its
    // height nor a gap.
    EXPECT_EQ(frameOf(half), QRectF(110, 80, 180, 30));
    EXPECT_EQ(frameOf(column).height(), 130);

    column.setFixedHeight(300);
    half.setPercentHeight(100);
    // The full percent height means what the other items leave, so the box ends at the bottom
    // padding, 300 - 20.
    EXPECT_EQ(frameOf(half).bottom(), 280);
}

TEST_F(LayoutTest, WrappedTextGivesItsTrueHeightAndALongLineEndsInAnEllipsis) {
    auto& column = group(VerticalLayout{.align = Align::Stretch});
    auto& paragraph = column.add<Label>("common_label", QString(40, u'あ'));
    auto& below = box(column, 10, 10);
    const qreal pitch = paragraph.format().linePitch();
    // The first line counts 25 and each further one a pitch: the 40 characters wrap into three
    // lines, the text with one break has two.
    EXPECT_EQ(frameOf(below).top(), 25 + 2 * pitch);
    paragraph.setText("あ\nい");
    EXPECT_EQ(frameOf(below).top(), 25 + pitch);

    auto& row = column.add<LayoutGroup>(HorizontalLayout{.gap = 10});
    const QString title(20, u'い');
    row.add<Label>("custom_panel_screen_header_title", title);
    auto& icon = row.add<Image>(CustomTheme::texture("icon_mypage"));
    // The title is too long for the row and must give way, while the icon keeps its size and ends
    // at the edge.
    EXPECT_EQ(frameOf(icon).right(), 400);
    EXPECT_EQ(frameOf(row).height(), icon.height());
    EXPECT_TRUE(find<TextRenderer>(title).isTruncated());
}

TEST_F(LayoutTest, TilesAreEqualCentredAndPaged) {
    auto& tiles = group(TiledRowsLayout{.columns = 2, .horizontalGap = 20, .verticalGap = 10, .rowsPerPage = 2});
    std::vector<Image*> boxes;
    for (const qreal width : {100, 60, 100, 100, 100}) {
        boxes.push_back(&box(tiles, width, 40));
    }
    // Tiles are as wide as the widest box. Two of them and the gap take 220, which centred leaves
    // 90 at the left. The second tile starts at 210, and its 60 wide box sits 20 further in.
    EXPECT_EQ(frameOf(*boxes[1]), QRectF(230, 0, 60, 40));
    EXPECT_EQ(frameOf(*boxes[2]), QRectF(90, 50, 100, 40));
    // Two rows of two fill a page, so the fifth box opens the next one: 400 + 90 = 490, back at
    // the top.
    EXPECT_EQ(frameOf(*boxes[4]), QRectF(490, 0, 100, 40));

    // A page too low for its rows gives each its share.
    tiles.setFixedHeight(70);
    // The height of 70 less the gap leaves 30 for each of two rows, so the second starts at 40.
    EXPECT_EQ(frameOf(*boxes[2]), QRectF(90, 40, 100, 30));
    EXPECT_EQ(frameOf(*boxes[4]), QRectF(490, 0, 100, 30));
}

TEST_F(LayoutTest, AnchorsFollowSiblingsAndTakeThePlaceOfHiddenOnes) {
    auto& card = group(AnchorLayout{});
    auto& corner = box(card, 50, 30);
    corner.setAnchors({.top = 10, .right = 10});
    auto& under = box(card, 50, 30);
    under.setAnchors({.top = Anchor(5, &corner), .right = 10, .bottom = 20});
    auto& beside = box(card, 0, 10);
    beside.setAnchors({.right = Anchor(5, &under), .left = 20});

    // The top is 10 + 30 + 5 = 45 from the corner's lower edge, and the left is 400 - 10 - 50 =
    // 340.
    EXPECT_EQ(frameOf(under), QRectF(340, 45, 50, 30));
    // Anchored on both sides, the box stretches from 20 to 340 - 5 = 335 despite its own width of
    // 0.
    EXPECT_EQ(frameOf(beside), QRectF(20, 0, 315, 10));
    // The card grows to hold the bottom anchor as well: 45 + 30 + 20 = 95.
    EXPECT_EQ(frameOf(card).height(), 95);
    corner.setShown(false);
    // Once the corner is hidden, the box anchored to it moves up to the corner's own top of 10.
    EXPECT_EQ(frameOf(under).top(), 10);
}

}  // namespace
}  // namespace mirea
