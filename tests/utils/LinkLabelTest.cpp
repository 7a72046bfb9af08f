/*
 * Puts marked-up text into labels, taps chosen points of what is drawn and reads from
 * device.openedUrls which addresses were opened. The mark-up comes from
 * CheckUrlUtil::CheckUrlLink() or is written out by hand. Where the drawn text matters, the width
 * is compared with that of a plain label holding the expected text, or the text is read from the
 * item that draws it. The opened addresses add up during a test, so a list that is not emptied
 * contains the earlier taps as well.
 */
#include "kit/controls/Label.h"
#include "screens/ScreenController.h"
#include "support/ui/KitTest.h"
#include "utils/CheckUrlUtil.h"

namespace mirea {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LinkLabelTest : public KitTest {
protected:
    Label& addLabel(const QString& html) { return column.add<Label>("cummon_label_for_html", html); }

    // Stands the labels one below the other, 20 apart, so a tap near the edge of one does not land
    // on its neighbour.
    LayoutGroup& column = stage.add<LayoutGroup>(VerticalLayout{.gap = 20});
};

TEST_F(LinkLabelTest, ALinkShowsAndOpensItsWholeAddress) {
    // The second address contains pieces that HTML would read as entities, such as "&lt;", and the
    // third has percent escapes. Both have to be shown and opened as they are written.
    for (const QString address :
         {"http://a.jp/?a=1&b=2", "https://a.jp/?a&amp;b&lt;c&copy=1", "ftp://a.jp/%E5%AE%B6%2F"}) {
        Label& label = addLabel(CheckUrlUtil::CheckUrlLink(address));
        // A piece such as "&amp;" that was decoded on the way would make the link narrower than
        // the plain text.
        EXPECT_NEAR(frameOf(label).width(), frameOf(column.add<Label>("common_label", address)).width(), 1);
        tapAt(frameOf(label).topLeft() + QPointF(3, 12));
        tapAt(frameOf(label).topRight() + QPointF(-3, 12));
        // Two entries, one for the tap on each end of the link. The exchange also empties the list
        // for the next address.
        EXPECT_THAT(std::exchange(device.openedUrls, {}), ElementsAre(QUrl(address), QUrl(address)));
    }
}

TEST_F(LinkLabelTest, AWrappedLinkOpensFromItsLastLineButNotFromBesideIt) {
    const QString address = "http://a.jp/" + QString("0").repeated(80);
    const QRectF frame = frameOf(addLabel(CheckUrlUtil::CheckUrlLink(address)));
    // Makes sure that the address has wrapped, since the two taps below mean nothing on a single
    // line.
    ASSERT_GT(frame.height(), 50);
    // The last line ends short of the label's right edge, so this point is inside the label but
    // beside the link.
    tapAt(frame.bottomRight() - QPointF(5, 5));
    EXPECT_THAT(device.openedUrls, IsEmpty());
    tapAt(frame.bottomLeft() + QPointF(5, -5));
    EXPECT_THAT(device.openedUrls, ElementsAre(QUrl(address)));
}

TEST_F(LinkLabelTest, ARunawayTextIsDrawnInPartButALinkInItOpensItsWholeAddress) {
    // 17 + 12,000 characters, more than the 10,000 code units that the cases below take as the
    // room for drawing. A tag takes up one unit of it, however long it is.
    const QString address = "http://a.jp/?q=1&" + QString(12'000, 'x');
    // A link whose text is its address, which begins after the room of one tag.
    const auto ownLink = [](const QString& path) {
        const QString own = "http://a.jp/" + path;
        return "<a href=\"" + own + "\">" + own + "</a>";
    };
    // What is drawn, and how it ends.
    const std::pair<QString, QString> cases[] = {
        {CheckUrlUtil::CheckUrlLink(address), "xx…"},
        {QString(10'000, 'a') + "<br>後", QString(10'000, 'a') + "…"},
        {QString(9'997, 'a') + "&amp;bbb", "a…"},
        {QString("<br>").repeated(20'000), "<br>…"},
        // An "&" that begins no entity.
        {"Tom & Jerry " + QString(20'000, 'x'), "x…"},
        // Only closing tags are left out, and they draw nothing.
        {CheckUrlUtil::CheckUrlLink("http://a.jp/" + QString(9'986, 'x')), "xx"},
        // A character of several code units that the cut would split is left out whole, in words and in an address.
        {QString(9'998, 'a') + "🇯🇵", "a…"},
        {QString(9'999, 'a') + "か\u3099", "a…"},
        {QString(9'999, 'a') + "葛\U000E0100", "a…"},
        {QString(9'997, 'a') + "👩\u200D👧", "a…"},
        {QString(9'999, 'a') + "𠮷", "a…"},
        {QString(9'999, 'a') + "\r\n", "a…"},
        {ownLink(QString(9'985, 'x') + "🇯🇵"), "x…"},
        {ownLink(QString(9'986, 'x') + "か\u3099"), "x…"},
        {ownLink(QString(9'986, 'x') + "葛\U000E0100"), "x…"},
        {ownLink(QString(9'984, 'x') + "👩\u200D👧"), "x…"},
        {ownLink(QString(9'986, 'x') + "𠮷"), "x…"},
    };
    for (const auto& [html, end] : cases) {
        // Reads the mark-up handed to the item that draws, not the visible words, which is why one
        // case can end in "<br>…".
        const QString drawn = all<TextRenderer>(&addLabel(html)).at(0)->childItems().at(0)->property("text").toString();
        EXPECT_TRUE(drawn.endsWith(end)) << end.toStdString() << " at the end of " << drawn.right(12).toStdString();
    }
    // The first label holds the long address, of which only a part is drawn. The tap still has to
    // open all of it.
    tapAt(frameOf(*column.items().front()).topLeft() + QPointF(3, 12));
    EXPECT_THAT(device.openedUrls, ElementsAre(QUrl(address)));
}

// The 4,994 pairs are 9,988 tags, which leaves 12 of the 10,000 units. "Tom & Jerry " fills them
// exactly, while in "Tom&Jerry&amp;" the entity would need units 10 to 14 and is dropped whole.
TEST_F(LinkLabelTest, AnAmpersandIsDrawnAsItIsUnlessItBeginsAnEntityAndOnlyAnEntityThatTheCutSplitsIsLeftOut) {
    // Tags take room and draw nothing, so that the cut falls after twelve characters and what is drawn fits a line.
    const QString tags = QString("<u></u>").repeated(4'994);
    // What is drawn.
    const std::pair<QString, QString> cases[] = {
        {"Tom &<u>Jerry</u>", "Tom &Jerry"},
        {tags + "Tom & Jerry and Spike", "Tom & Jerry …"},
        {tags + "Tom &" + QString(20, 'x'), "Tom &xxxxxxx…"},
        {tags + "Tom&Jerry&amp;", "Tom&Jerry…"},
        {tags + "T&#38;&#x26;J", "T&&…"},
    };
    for (const auto& [html, drawn] : cases) {
        EXPECT_NEAR(frameOf(addLabel(html)).width(), frameOf(column.add<Label>("common_label", drawn)).width(), 1)
            << drawn.toStdString();
    }
}

TEST_F(LinkLabelTest, NothingOpensWhileTheNewsScrolls) {
    Label& label = addLabel("<a href='http://a.jp'>ご案内</a>");
    // The flag is static and outlives the test, so it has to be set back, or links in later tests
    // would stay shut.
    ScreenController::isScroolingForNewsSC = true;
    tap(label);
    ScreenController::isScroolingForNewsSC = false;
    EXPECT_THAT(device.openedUrls, IsEmpty());
    // The same label opens now, so it was the flag alone that stopped the first tap.
    tap(label);
    EXPECT_THAT(device.openedUrls, ElementsAre(QUrl("http://a.jp")));
}

TEST_F(LinkLabelTest, OtherMarkUpOpensNothingAndLoadsNoPicture) {
    // A tag in capitals, an anchor without an address and a tag that breaks off.
    for (const QString html : {"<A href=\"http://a.jp\">案内</A>", "<a name=\"x\">案内</a>", "案内 & <a href="}) {
        tap(addLabel(html));
    }
    EXPECT_THAT(device.openedUrls, IsEmpty());

    // A picture that exists, so a label that did load pictures would find it.
    const QString picture = QUrl::fromLocalFile(qApp->applicationDirPath() + "/images/tinsmith_mobile.png").toString();
    // 50 is the width of the two characters alone. A loaded picture would add its 200.
    EXPECT_EQ(frameOf(addLabel("案<img src=\"" + picture + "\" width=\"200\" height=\"20\">内")).width(), 50);
}

}  // namespace
}  // namespace mirea
