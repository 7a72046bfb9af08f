/*
 * Checks that a stage draws no frame while nothing changes or while it is suspended, and draws
 * again after a change or on resuming. Time is measured by a second window that keeps redrawing
 * itself: framesMeanwhile returns how many frames the stage swapped during ten of that window's.
 */
#include "kit/controls/Label.h"
#include "kit/controls/ScrollContainer.h"
#include "support/ui/KitTest.h"

namespace mirea {
namespace {

class FrameTest : public KitTest {
protected:
    /// The frames that the stage draws while another window draws ten.
    int framesMeanwhile() {
        int frames = 0;
        int beats = 0;
        QQuickWindow metronome;
        // The metronome as context ends this connection when it is destroyed, before the frames
        // counter it writes to goes.
        QObject::connect(&window, &QQuickWindow::frameSwapped, &metronome, [&frames] { ++frames; });
        QObject::connect(&metronome, &QQuickWindow::frameSwapped, &metronome, [&] {
            ++beats;
            metronome.update();
        });
        metronome.setFlags(Qt::WindowDoesNotAcceptFocus);
        metronome.setGeometry(window.x() + window.width() + 50, 0, 10, 10);
        metronome.show();
        EXPECT_TRUE(waitUntil([&beats] { return beats >= 10; }));
        return frames;
    }
};

TEST_F(FrameTest, AnIdleOrSuspendedStageDrawsNothing) {
    auto& scroller = stage.add<ScrollContainer>();
    scroller.setAnchors(Anchors::fill());
    auto& label = scroller.add<Label>(QString("前"));
    label.setFixedHeight(3000);
    drag({300, 800}, {300, 400});
    finishAnimations();
    // An uncounted round, which takes up what the drag and its animation left to draw.
    framesMeanwhile();
    EXPECT_EQ(framesMeanwhile(), 0);

    label.setText("中");
    EXPECT_GT(framesMeanwhile(), 0);

    stage.setSuspended(true);
    // The change made during suspension yields no frame now, but resuming must draw, and then come
    // to rest again.
    label.setText("後");
    EXPECT_EQ(framesMeanwhile(), 0);

    stage.setSuspended(false);
    EXPECT_GT(framesMeanwhile(), 0);
    EXPECT_EQ(framesMeanwhile(), 0);
}

}  // namespace
}  // namespace mirea
