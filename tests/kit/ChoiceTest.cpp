/*
 * Taps radios and checks on a stage and verifies which of them end up selected. The two radio
 * tests hand a group to addRadios, whose log gets one label=chosen entry per change, so a single
 * list comparison covers the number of changes, their order and whether the radios agree with
 * their group. The check test needs no group and taps into the gap of the column.
 */
#include "kit/controls/Check.h"
#include "kit/controls/Radio.h"
#include "support/ui/KitTest.h"

namespace mirea {
namespace {

using testing::ElementsAre;

class ChoiceTest : public KitTest {
protected:
    /// Adds three radios, and notes for each change of their group which of them look chosen.
    void addRadios(ToggleGroup& group) {
        // Registered before the radios are added, so that the choice a required group makes on its
        // first item is logged as "a=a".
        group.onChange(&group, [this, &group] {
            QString chosen;
            for (const Radio* radio : all<Radio>()) {
                if (radio->isSelected()) chosen += radio->label();
            }
            log << group.selectedLabel() + '=' + chosen;
        });
        for (const QString label : {"a", "b", "c"}) {
            group.addItem(column.add<Radio>("custom_radio", label));
        }
    }

    LayoutGroup& column = stage.add<LayoutGroup>(VerticalLayout{.gap = 10});
    QStringList log;
};

TEST_F(ChoiceTest, ARequiredChoiceStartsOnTheFirstRadioAndCannotBeCleared) {
    ToggleGroup group;
    addRadios(group);
    tap("b");
    // This tap, the NONE index and the direct deselection must each leave b chosen and add no
    // entry to the log.
    tap("b");
    group.setSelectedIndex(ToggleGroup::NONE);
    find<Radio>("b").setSelected(false);
    EXPECT_TRUE(find<Radio>("b").isSelected());
    group.setSelectedIndex(2);
    find<Radio>("a").setSelected(true);
    EXPECT_THAT(log, ElementsAre("a=a", "b=b", "c=c", "a=a"));
}

TEST_F(ChoiceTest, AnOptionalChoiceStartsEmptyAndASecondTapClearsIt) {
    ToggleGroup group(ToggleGroup::Selection::Optional);
    addRadios(group);
    tap("a");
    tap("b");
    tap("b");
    EXPECT_EQ(group.selectedItem(), nullptr);
    group.setSelectedLabel("c");
    EXPECT_EQ(group.selectedIndex(), 2);
    // Labels are matched by case: "C" fits no radio, which clears the choice and logs "=" with
    // nothing on either side.
    group.setSelectedLabel("C");
    EXPECT_THAT(log, ElementsAre("a=a", "b=b", "=", "c=c", "="));
}

TEST_F(ChoiceTest, NeighbouringChecksShareTheGapBetweenThem) {
    auto& upper = column.add<Check>("custom_check", QString("上"));
    auto& lower = column.add<Check>("custom_check", QString("下"));
    // The gap is 10 high, so a point 4 below the upper check is 6 above the lower one and belongs
    // to the upper.
    tapAt({10, frameOf(upper).bottom() + 4});
    EXPECT_TRUE(upper.isSelected() && !lower.isSelected());
    tapAt({10, frameOf(lower).top() - 4});
    tap("上");
    EXPECT_TRUE(!upper.isSelected() && lower.isSelected());
}

}  // namespace
}  // namespace mirea
