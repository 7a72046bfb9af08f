/*
 * Opens picker lists by tapping their button and checks what they show, where the list appears and
 * when a change is reported. The button bears the chosen label or a prompt, so the tests find it
 * by that text, and a tap on it opens a list whose row taps choose and close. Further tests
 * dispose a picker while its list is open or from its own change handler.
 */
#include "kit/controls/PickerList.h"
#include "support/ui/KitTest.h"
#include "support/ui/numberedRecords.h"

namespace mirea {
namespace {

using testing::ElementsAre;

using PickerListTest = KitTest;

TEST_F(PickerListTest, StartsOnItsFirstRowAndReportsOnlyARealChange) {
    auto& picker = stage.add<PickerList>("sort_picker_list");
    const int& changes = count(picker, PickerList::CHANGE);
    picker.setLabelField("text");
    picker.setDataProvider(numberedRecords(3, "text"));

    tap("0");
    EXPECT_THAT(texts(), ElementsAre("0", "1", "2"));
    EXPECT_EQ(frameOf(find<List>("0")).center().toPoint().x(), 320);
    EXPECT_NEAR(frameOf(find<List>("0")).center().y(), 568, 1);
    // Tapping the row that is already chosen closes the list like any other choice, but is no
    // change.
    tap("0");
    EXPECT_FALSE(picker.isOpen());
    tap("0");
    // A tap below the centred list closes it and leaves the choice alone.
    tapAt({320, 1100});
    EXPECT_FALSE(picker.isOpen());
    EXPECT_EQ(changes, 0);

    tap("0");
    tap("2");
    EXPECT_THAT(texts(), ElementsAre("2"));
    picker.setSelectedIndex(1);
    EXPECT_EQ(picker.selectedItem()->text("text"), "1");
    // One change comes from tapping 2 and one from setting index 1 in code. Filling the picker
    // with data counted as none.
    EXPECT_EQ(changes, 2);
}

TEST_F(PickerListTest, ShowsItsPromptUntilAChoiceAndOpensWithThatInView) {
    auto& picker = stage.add<PickerList>("trial_application_screen_picker_list", numberedRecords(90, "month2"));
    picker.setEnabled(false);
    tap("選択してください");
    EXPECT_FALSE(picker.isOpen());

    picker.setEnabled(true);
    tap("選択してください");
    tap("70");
    EXPECT_EQ(picker.selectedIndex(), 70);
    // The button now reads 70, and opening must scroll the list so that this row lies within its
    // frame.
    tap("70");
    EXPECT_TRUE(stage.boundingRect().contains(frameOf(find<List>("70"))));
    EXPECT_TRUE(frameOf(find<List>("70")).contains(frameOf(find("70"))));
    EXPECT_TRUE(find<ListItemRenderer>("70").isSelected());

    picker.setDataProvider({});
    // Without data the prompt is back, and a tap on it must not open an empty list.
    tap("選択してください");
    EXPECT_THAT(stage.popUps().items(), ElementsAre());
    EXPECT_EQ(picker.selectedItem(), nullptr);
}

TEST_F(PickerListTest, ItsListGoesWithItAndItsHandlerMayDisposeIt) {
    auto& left = stage.add<PickerList>(numberedRecords(3));
    tap(left);
    // The list is open at this point and has to go together with its picker.
    left.dispose();
    EXPECT_THAT(texts(), ElementsAre());

    auto& chosen = stage.add<PickerList>(numberedRecords(3));
    // The picker is disposed while the tap on its row is still being handled, and its open list
    // must vanish too.
    chosen.onChange(&chosen, &Control::dispose);
    tap(chosen);
    tap("1");
    EXPECT_THAT(texts(), ElementsAre());
}

TEST_F(PickerListTest, InACalloutItsListKeepsToTheRoomBesideTheButton) {
    auto& picker = stage.add<PickerList>(numberedRecords(40));
    picker.setAnchors(Anchors::centered());
    picker.ensureInitialized();
    picker.setUsesCallout(true);
    tap(picker);
    EXPECT_TRUE(stage.boundingRect().contains(frameOf(find<List>("0"))));
    EXPECT_FALSE(frameOf(find<List>("0")).intersects(frameOf(picker)));
    // Although the list is limited to the room beside the button, its last row must remain
    // reachable.
    tap("39");
    EXPECT_THAT(texts(), ElementsAre("39"));
}

}  // namespace
}  // namespace mirea
