/*
 * Taps a tab bar, a toggle switch and a play overlay, and checks their selection, layout and drawn
 * pixels.
 */
#include "kit/controls/PlayPauseToggleButton.h"
#include "kit/controls/TabBar.h"
#include "kit/controls/ToggleSwitch.h"
#include "support/ui/KitTest.h"

namespace mirea {
namespace {

using testing::ElementsAre;
using SwitchTest = KitTest;

TEST_F(SwitchTest, TabsShareTheBarAndExactlyOneIsSelected) {
    auto& bar = stage.add<TabBar>(QStringList{"駅", "地域・エリア", "物件名"});
    bar.setFixedWidth(600);
    const int& changes = count(bar, Control::CHANGE);
    // Three tabs share 600, 200 each, so the third starts at 400.
    EXPECT_EQ(frameOf(find<Button>("物件名")), QRectF(400, 0, 200, 88));

    tap("物件名");
    // A tap on the tab that is already selected changes nothing, so CHANGE is counted once.
    tap("物件名");
    EXPECT_EQ(bar.selectedIndex(), 2);
    EXPECT_EQ(changes, 1);
    const auto selected = [](bool is) { return testing::Property(&ToggleButton::isSelected, is); };
    EXPECT_THAT(all<ToggleButton>(), ElementsAre(selected(false), selected(false), selected(true)));
}

TEST_F(SwitchTest, ATapMovesASwitchsThumbToTheOtherEnd) {
    auto& toggle = stage.add<ToggleSwitch>();
    const QString thumb = QString::fromUtf8(ToggleSwitch::STYLE_THUMB);
    EXPECT_THAT(texts(), ElementsAre("OFF"));

    tap(thumb);
    EXPECT_TRUE(toggle.isSelected());
    EXPECT_THAT(texts(), ElementsAre("ON"));
    // The switch is 145 wide and the thumb 58, so at the far end the thumb starts at 87.
    EXPECT_EQ(frameOf(find(thumb)), QRectF(145 - 58, 0, 58, 58));
    EXPECT_FALSE(frameOf(find("ON")).intersects(frameOf(find(thumb))));
}

TEST_F(SwitchTest, ThePlayOverlayClearsThePictureUntilItIsTappedAgain) {
    stage.setBackgroundSkin(Skin::solid(Qt::white));
    // Taken before the overlay is added, as the picture that a cleared overlay must match exactly.
    const QImage uncovered = grab();
    auto& overlay = stage.add<PlayPauseToggleButton>(PlayPauseToggleButton::STYLE_OVERLAY);
    overlay.setAnchors(Anchors::fill());
    tap(overlay);
    EXPECT_TRUE(grab() == uncovered);
    tap(overlay);
    EXPECT_FALSE(grab() == uncovered);
}

}  // namespace
}  // namespace mirea
