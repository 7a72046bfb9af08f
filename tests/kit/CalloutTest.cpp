/*
 * Checks where a callout places itself around its origin and what closes it. Each test gives the
 * shared origin button a frame, opens a callout of fixed content on it and then looks at the box,
 * the arrow or the stage's pop-ups.
 */
#include "kit/controls/Button.h"
#include "kit/controls/Callout.h"
#include "kit/controls/Label.h"
#include "support/ui/KitTest.h"

namespace mirea {
namespace {

class CalloutTest : public KitTest {
protected:
    Callout& open(const QRectF& frame) {
        origin.setFixedSize(frame.width(), frame.height());
        origin.setAnchors({.top = frame.y(), .left = frame.x()});
        auto& callout = Callout::show(origin);
        callout.box().add<Label>(QString("ご案内")).setFixedSize(300, 200);
        return callout;
    }

    Button& origin = stage.add<Button>();
};

TEST_F(CalloutTest, PointsAtItsOriginFromASideWithRoomAndKeepsOffTheStagesEdges) {
    const struct {
        // The tip is the middle of the origin's side that faces the callout. An origin from 18 to
        // 1118 leaves no room above or below, so the callout goes beside it, at 18 + 550 = 568.
        QRectF origin;
        QPointF tip;
    } cases[] = {
        {{0, 100, 100, 60}, {50, 160}},
        {{540, 1000, 100, 60}, {590, 1000}},
        {{0, 18, 100, 1100}, {100, 568}},
        {{540, 18, 100, 1100}, {540, 568}},
    };
    for (const auto& [frame, tip] : cases) {
        Callout& callout = open(frame);
        const QRectF box = frameOf(callout.box());
        // Widened by 1 on each side, because QRectF does not count frames that merely touch as
        // intersecting.
        const QRectF arrow = frameOf(*all<Image>().at(0)).adjusted(-1, -1, 1, 1);
        // The content of 300 by 200 has 11 around it on each side.
        EXPECT_EQ(box.size(), QSizeF(322, 222));
        EXPECT_TRUE(QRectF(11, 11, 618, 1114).contains(box));
        EXPECT_FALSE(box.intersects(frame));
        EXPECT_TRUE(arrow.contains(tip) && arrow.intersects(box));
        callout.dispose();
    }
}

TEST_F(CalloutTest, ClosesOnATapBesideItOrWithItsOrigin) {
    // A reference, so it follows later taps.
    const int& originTaps = count(origin, Control::TRIGGERED);
    open({0, 100, 100, 60});
    tap("ご案内");
    EXPECT_TRUE(shows("ご案内"));
    tap(origin);
    EXPECT_THAT(stage.popUps().items(), testing::IsEmpty());
    // The tap that closes the callout must not trigger the button under it.
    EXPECT_EQ(originTaps, 0);

    open({0, 100, 100, 60});
    origin.dispose();
    EXPECT_THAT(stage.popUps().items(), testing::IsEmpty());
}

}  // namespace
}  // namespace mirea
