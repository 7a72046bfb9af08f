/*
 * Checks what the stage draws, by counting frames and by reading pixels of a grabbed picture.
 * Idleness is measured against a second window that redraws itself, since a count of zero means
 * something only while time demonstrably passes. The two pixel tests first shrink the window and
 * wait for a scale below 1, so that edges fall between whole pixels.
 */
#include "kit/controls/Label.h"
#include "kit/controls/ScrollContainer.h"
#include "support/ui/KitTest.h"

namespace mirea {
namespace {

class DrawingTest : public KitTest {
protected:
    /// The frames that the stage draws while another window draws ten.
    int framesMeanwhile() {
        int frames = 0;
        int beats = 0;
        QQuickWindow metronome;
        // The metronome is the context of both connections. Declared after the counters, it is
        // destroyed before them, which ends the connections while the captured references are
        // still valid.
        QObject::connect(&window, &QQuickWindow::frameSwapped, &metronome, [&frames] { ++frames; });
        QObject::connect(&metronome, &QQuickWindow::frameSwapped, &metronome, [&] {
            ++beats;
            // Each swapped frame asks for the next one, which keeps the beats coming until ten are
            // reached.
            metronome.update();
        });
        metronome.setFlags(Qt::WindowDoesNotAcceptFocus);
        metronome.setGeometry(window.x() + window.width() + 50, 0, 10, 10);
        metronome.show();
        EXPECT_TRUE(waitUntil([&beats] { return beats >= 10; }));
        return frames;
    }
};

TEST_F(DrawingTest, ALongTextIsSetWholeAndARunawayOneOnlyInPart) {
    auto& text = stage.add<TextRenderer>();
    text.setWordWrap(true);
    const auto heightOf = [&text](int lines) {
        text.setText(QString("一行に十文字です。\n").repeated(lines));
        return text.heightForWidth(Stage::WIDTH);
    };
    // One more line still adds height at 900 lines, while 2000 and 3000 give the same height, so
    // the cut lies somewhere from 900 to 2000 lines.
    EXPECT_GT(heightOf(900), heightOf(899));
    EXPECT_EQ(heightOf(3000), heightOf(2000));
}

TEST_F(DrawingTest, AnIdleOrSuspendedStageDrawsNothing) {
    auto& scroller = stage.add<ScrollContainer>();
    scroller.setAnchors(Anchors::fill());
    auto& label = scroller.add<Label>(QString("前"));
    label.setFixedHeight(3000);
    drag({300, 800}, {300, 400});
    finishAnimations();
    // The result is dropped on purpose: this round lets frames still due from the scrolling pass
    // before the next one counts.
    framesMeanwhile();
    EXPECT_EQ(framesMeanwhile(), 0);

    label.setText("中");
    EXPECT_GT(framesMeanwhile(), 0);

    stage.setSuspended(true);
    label.setText("後");
    EXPECT_EQ(framesMeanwhile(), 0);

    stage.setSuspended(false);
    EXPECT_GT(framesMeanwhile(), 0);
    EXPECT_EQ(framesMeanwhile(), 0);
}

TEST_F(DrawingTest, AThinRuleShowsWhereverItFallsOnAScaledStage) {
    window.resize(375, 667);
    ASSERT_TRUE(waitUntil([this] { return stage.scale() < 1; }));
    auto& column = stage.add<LayoutGroup>(VerticalLayout{.gap = 6, .padding = Padding::all(10)});
    // A rule and its gap take 7 units, about 4.1 pixels at a scale near 0.59, so the rules fall at
    // varying fractions of a pixel, and each is thinner than one.
    for (int i = 0; i < 20; ++i) {
        column.add<Image>(Skin::solid(Qt::red, {100, 1}));
    }

    const QImage picture = grab();
    int rules = 0;
    const auto isRed = [&picture](int y) { return qRed(picture.pixel(25, y)) > 64; };
    for (int y = 1; y < picture.height(); ++y) {
        // Counts the rows where red begins, so a rule that covers two pixel rows still counts
        // once, and two rules that run together would be one too few.
        rules += isRed(y) && !isRed(y - 1) ? 1 : 0;
    }
    EXPECT_EQ(rules, 20);
}

TEST_F(DrawingTest, ASkinsRimIsEquallyThickAllRoundOnAScaledStage) {
    window.resize(375, 667);
    ASSERT_TRUE(waitUntil([this] { return stage.scale() < 1; }));
    auto& line = stage.add<LayoutGroup>(HorizontalLayout{.gap = 7, .padding = Padding::all(10)});
    const Texture plate = CustomTheme::texture("btn_scale9_background_selected");
    // Each image starts 41 + 7 = 48 units after the last, about 28.1 pixels, so the left and right
    // edges meet the pixel grid differently from image to image.
    for (int i = 0; i < 12; ++i) {
        line.add<Image>(Skin::nineSlice(plate, {2, 2, 28, 28})).setFixedSize(41, 60);
    }

    const QImage picture = grab();
    int rimPixels = 0;
    for (int x = 0; x < picture.width(); ++x) {
        rimPixels += picture.pixel(x, 25) == plate.image.pixel(1, 1) ? 1 : 0;
    }
    // The scanned row crosses a left and a right rim in each of the 12 images, and each crossing
    // must be exactly one pixel wide.
    EXPECT_EQ(rimPixels, 2 * 12);
}

}  // namespace
}  // namespace mirea
