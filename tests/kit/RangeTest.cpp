/*
 * Checks controls that hold a value within a range: sliders, media sliders, a progress bar and a
 * stepper. Most tests place the control at 100, 100 through addAt100, so that touch points and
 * expected frames can be worked out from its size. Touches are then turned into values, or values
 * into frames, including those at or beyond the ends of the range.
 */
#include <QTest>

#include "kit/controls/NumericStepper.h"
#include "kit/controls/ProgressBarControl.h"
#include "kit/controls/ScrollContainer.h"
#include "kit/controls/SeekSlider.h"
#include "kit/controls/VolumeSlider.h"
#include "support/ui/KitTest.h"

namespace mirea {
namespace {

class RangeTest : public KitTest {
protected:
    template <class T, class... Args>
    T& addAt100(Args... args) {
        auto& control = stage.add<T>(args...);
        control.setAnchors({.top = 100, .left = 100});
        return control;
    }
};

TEST_F(RangeTest, ASliderFollowsTheTouchInStepsAndStopsAtItsEnds) {
    // The thumb is 58 wide, so its centre travels from 129 to 379.
    auto& slider = addAt100<Slider>();
    slider.setRange({.minimum = 10, .maximum = 62, .step = 5});
    const int& changes = count(slider, Control::CHANGE);
    auto& thumb = find<Button>(QString::fromUtf8(Slider::STYLE_THUMB));

    // The thumb's centre is at 129, so this press holds it 26 to the right of its centre, an
    // offset the drag has to keep.
    press({155, 130});
    EXPECT_EQ(thumb.currentState(), ControlState::Down);
    EXPECT_EQ(changes, 0) << "Taking hold of the thumb off its centre moves nothing";
    moveTo({280, 300});
    release({280, 300});
    // Less the offset of 26 the centre is at 254, half of its way of 250. That is 10 + 26 = 36,
    // which the steps of 5 from 10 round to 35.
    EXPECT_EQ(slider.value(), 35);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(thumb.currentState(), ControlState::Up);

    drag({250, 130}, {630, 130});
    // The end of the range can be reached although it is no whole step: 10 + 5 * 10 is 60, and the
    // next would be 65.
    EXPECT_EQ(slider.value(), 62);
    EXPECT_EQ(frameOf(thumb), QRectF(350, 100, 58, 58));
    tapAt({102, 130});
    EXPECT_EQ(slider.value(), 10);

    slider.setEnabled(false);
    tapAt({300, 130});
    EXPECT_EQ(slider.value(), 10);
}

TEST_F(RangeTest, AVerticalSliderGrowsUpwardsAndKeepsItsDragFromAScroller) {
    auto& scroller = stage.add<ScrollContainer>();
    scroller.setAnchors(Anchors::fill());
    scroller.add<Control>().setFixedSize(10, 3000);
    auto& slider = scroller.add<Slider>(Qt::Vertical);
    EXPECT_EQ(frameOf(slider), QRectF(0, 0, 58, 308));

    drag({29, 279}, {29, 79});
    // The thumb's way is 308 - 58 = 250 and starts at the bottom, so 200 upwards is 0.8 of it.
    EXPECT_NEAR(slider.value(), 0.8, 0.01);
    EXPECT_EQ(scroller.scrollPosition().y(), 0);
}

TEST_F(RangeTest, TheMediaSlidersTakeTouchesOverTheirWholeLength) {
    auto& seek = addAt100<SeekSlider>();
    EXPECT_EQ(frameOf(seek).size(), QSizeF(308, 22));
    // The control ends at 122, but a touch at 150 still counts: (177 - 100) / 308 is 0.25.
    tapAt({177, 150});
    EXPECT_NEAR(seek.value(), 0.25, 0.01) << "The thin track has a higher touch area";
    tapAt({300, 170});
    // The tap at 170 is outside the touch area. Had it counted, the value would be near 0.65.
    EXPECT_NEAR(seek.value(), 0.25, 0.01);
    seek.dispose();

    auto& volume = addAt100<VolumeSlider>(Qt::Vertical);
    const QRectF frame = frameOf(volume);
    // Three quarters along the width, at half the height, tells the directions apart: a vertical
    // slider would not read 0.75 here.
    tapAt({frame.x() + frame.width() * 0.75, frame.center().y()});
    EXPECT_NEAR(volume.value(), 0.75, 0.02) << "It is horizontal whatever it was made as";
}

TEST_F(RangeTest, AProgressBarFillsFromTheLeftOrFromTheBottom) {
    const struct {
        Qt::Orientation direction;
        qreal value;
        QRectF fill;
    } cases[] = {
        {Qt::Horizontal, -1, {100, 100, 22, 22}},
        {Qt::Horizontal, 7, {100, 100, 308, 22}},
        {Qt::Vertical, 0.5, {100, 243, 22, 165}},
    };
    // Values outside 0 to 1 are held at the ends, and the fill is never shorter than 22. Half of a
    // vertical bar is 22 + 286 / 2 = 165, which ends at 408 and so starts at 243.
    for (const auto& [direction, value, fill] : cases) {
        auto& bar = addAt100<ProgressBarControl>(direction);
        bar.setValue(value);
        EXPECT_EQ(frameOf(*all<Image>(&bar).at(0)), fill);
    }
}

TEST_F(RangeTest, AStepperStepsWithinItsRangeAndCannotBeTypedIn) {
    auto& stepper = addAt100<NumericStepper>(RangeControl::Range{.maximum = 0.4, .step = 0.1});
    const TextInput& input = *all<TextInput>().at(0);
    const int& changes = count(stepper, Control::CHANGE);
    tap("-");
    EXPECT_EQ(changes, 0);
    for (const char* button : {"+", "+", "+", "+", "+", "-"}) {
        tap(button);
    }
    // Four steps reach 0.4, the fifth tap on plus changes nothing, and the minus adds the fifth
    // change.
    EXPECT_EQ(changes, 5);

    tap(stepper);
    QTest::keyClick(&window, '7');
    // The typed 7 leaves no trace, and the text is a plain 0.3 although 0.4 - 0.1 is not exactly
    // that in floating point.
    EXPECT_EQ(input.text(), "0.3");
}

}  // namespace
}  // namespace mirea
