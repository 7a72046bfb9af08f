/*
 * Plays mouse, wheel and finger input into a window that holds a stage, and checks what the
 * controls make of it: presses, scrolling, looks, alerts and navigation. Several tests build a
 * page of numbered buttons whose callbacks append to a list, which the test then compares.
 * Scrolling and drawers are animated, so the clock is advanced or the animations finished before a
 * position is read.
 */
#include <QSignalSpy>
#include <QTest>

#include "kit/controls/Alert.h"
#include "kit/controls/Drawers.h"
#include "kit/controls/Label.h"
#include "kit/controls/PanelScreen.h"
#include "support/ui/KitTest.h"

namespace mirea {
namespace {

using testing::ElementsAre;

class StageTest : public KitTest {
protected:
    /// A page of thirty buttons, named by their numbers, that is higher than the stage.
    ScrollContainer& longPage() {
        auto& page = stage.add<ScrollContainer>(VerticalLayout{.gap = 20, .align = Align::Stretch});
        page.setAnchors(Anchors::fill());
        for (int i = 0; i < 30; ++i) {
            page.add<Button>("my_page_screen_button", QString::number(i)).onTriggered(&page, [this, i] {
                pressed.push_back(i);
            });
        }
        return page;
    }

    // The numbers in the order of the presses. Nothing clears the list, so a button pressed twice
    // is in it twice.
    std::vector<int> pressed;
};

TEST_F(StageTest, FitsAndCentresInAnyWindowAndStillTakesTouches) {
    longPage();
    // Both viewports keep the stage's shape, 640 by 1136. At 1080 wide the scale is 1.6875, so
    // 1136 becomes 1917 and half of the 423 left over, 211.5, rounds to 212. At 568 high the scale
    // is 0.5, which leaves (1000 - 320) / 2 = 340 at either side.
    const std::pair<QSize, QRectF> cases[] = {{{1080, 2340}, {0, 212, 1080, 1917}}, {{1000, 568}, {340, 0, 320, 568}}};
    for (const auto& [size, viewport] : cases) {
        window.resize(size);
        ASSERT_TRUE(
            waitUntil([this, wanted = viewport] { return stage.mapRectToScene(stage.boundingRect()) == wanted; }));
        tap("3");
    }
    EXPECT_THAT(pressed, ElementsAre(3, 3));
}

TEST_F(StageTest, AButtonIsPressedOnlyByATouchThatEndsOnItWhileItIsEnabled) {
    auto& button = stage.add<Button>("my_page_screen_button", "送信");
    // Bound as a reference, so that it reads the count after the events below.
    const int& triggers = count(button, Button::TRIGGERED);
    press({20, 20});
    EXPECT_EQ(button.currentState(), ControlState::Down);
    moveTo({600, 600});
    EXPECT_EQ(button.currentState(), ControlState::Up);
    release({600, 600});

    press({20, 20});
    // The alert opens between press and release, so neither that release nor the tap on the
    // button's place while the alert is up may count.
    Alert::show("", "", {{"OK"}});
    release({20, 20});
    tapAt({20, 20});
    tap("OK");
    button.setEnabled(false);
    tap(button);
    EXPECT_EQ(triggers, 0);

    button.setEnabled(true);
    // Both clicks of a double click count, hence two triggers.
    QTest::mouseDClick(&window, Qt::LeftButton, {}, {20, 20});
    EXPECT_EQ(triggers, 2);
}

TEST_F(StageTest, ADragOrTheWheelScrollsAndPressesNothing) {
    auto& page = longPage();
    const int& completions = count(page, Scroller::SCROLL_COMPLETE);
    drag({300, 530}, {300, 480});
    finishAnimations();
    const qreal dragged = page.scrollPosition().y();
    EXPECT_GT(dragged, 0);
    EXPECT_EQ(completions, 1);

    wheel({300, 500}, 3);
    finishAnimations();
    EXPECT_GT(page.scrollPosition().y(), dragged);
    EXPECT_THAT(pressed, ElementsAre());

    page.scrollToPosition({0, 0}, 500ms);
    // Halfway through the 500 ms the page must still be on its way; a jump straight to the top
    // would read 0 here.
    advance(250ms);
    EXPECT_GT(page.scrollPosition().y(), 0);
    finishAnimations();
    EXPECT_EQ(page.scrollPosition().y(), 0);
}

TEST_F(StageTest, AFingerTapsAndScrollsAsTheMouseDoes) {
    auto& page = longPage();
    settle();
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    // The sequence that touchEvent returns sends its points when it is destroyed, so each
    // statement with touch() is an event of its own.
    const auto touch = [&] { return QTest::touchEvent(&window, screen.get()); };
    touch().press(0, {300, 50});
    touch().release(0, {300, 50});

    touch().press(0, {300, 560});
    for (int y = 550; y >= 490; y -= 10) {
        touch().move(0, {300, y});
        // The window holds a finger's moves back until its next frame.
        QSignalSpy frames(&window, &QQuickWindow::afterAnimating);
        // Asks for that frame, as an idle window may draw none. The spy is made anew before this,
        // so that an earlier frame is not taken for it.
        window.update();
        ASSERT_TRUE(waitUntil([&frames] { return !frames.isEmpty(); }));
    }
    touch().release(0, {300, 490});
    EXPECT_GT(page.scrollPosition().y(), 0);
    EXPECT_THAT(pressed, ElementsAre(0));
}

TEST_F(StageTest, AnAlertCancelsTheTouchOfAFingerToo) {
    longPage();
    settle();
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    const auto touch = [&] { return QTest::touchEvent(&window, screen.get()); };
    touch().press(0, {300, 50});
    Alert::show("", "", {{"OK"}});
    touch().release(0, {300, 50});
    EXPECT_THAT(pressed, ElementsAre());

    const QPoint ok = frameOf(find("OK")).center().toPoint();
    touch().press(0, ok);
    touch().release(0, ok);
    EXPECT_FALSE(shows("OK"));
}

TEST_F(StageTest, NeitherTheShortestFlickNorTheTapThatStopsAFlingPresses) {
    auto& page = longPage();
    for (const int moves : {2, 5}) {
        SCOPED_TRACE(moves);
        page.scrollToPosition({0, 0});
        // All of it happens on the fifth button.
        QPoint pointer(300, 570);
        press(pointer);
        for (int i = 0; i < moves; ++i) {
            // 80 / 2 = 40 or 80 / 5 = 16 a move, so both flicks go from 570 to 490 and differ in
            // the number of moves.
            moveTo(pointer -= QPoint(0, 80 / moves));
        }
        QTest::mouseRelease(&window, Qt::LeftButton, {}, pointer, 1);
        advance(16ms);
        advance(16ms);
        ASSERT_TRUE(page.isScrolling());
        EXPECT_THAT(pressed, ElementsAre());
        tapAt(frameOf(find<Button>("6")).center());
        finishAnimations();
        EXPECT_THAT(pressed, ElementsAre());
    }
    // The same tap on the page at rest does press, so it was the fling, not the place, that kept
    // the earlier ones from pressing.
    tapAt(frameOf(find<Button>("6")).center());
    EXPECT_THAT(pressed, ElementsAre(6));
}

TEST_F(StageTest, NamedLooksApplyInOrderAndInPlaceOfTheDefault) {
    auto& title = stage.add<Label>("custom_panel_screen_header_title");
    title.addStyleName("custom_panel_screen_header_middle_title");
    auto& misnamed = stage.add<Label>("custom_alert");
    auto& named = stage.add<Button>("menu_button");
    auto& namedLate = stage.add<Button>();
    settle();
    // Named after settle(), the button keeps the left padding of 22, where the one named from the
    // start has 0.
    namedLate.addStyleName("menu_button");

    EXPECT_EQ(title.format().size, 40);
    EXPECT_EQ(title.objectName(), "custom_panel_screen_header_title custom_panel_screen_header_middle_title");
    EXPECT_EQ(misnamed.format(), CustomTheme::getInstance().lightElementFormat);
    EXPECT_EQ(named.padding().left, 0);
    EXPECT_EQ(namedLate.padding().left, 22);
}

TEST_F(StageTest, AnAlertThatIsTooHighScrollsAndKeepsItsButtonsInReach) {
    QStringList chosen;
    Alert& alert = Alert::show(QString("長い題名").repeated(200), QString("長い本文です。").repeated(300),
                               {{"はい", [&] { chosen << "はい"; }}, {"いいえ"}});
    alert.addStyleName("custom_alert");
    // The stage's 640 by 1136 less 25 at either side and 100 above and below, however long the
    // texts are.
    EXPECT_EQ(frameOf(alert), QRectF(25, 100, 590, 936));
    drag({320, 700}, {320, 400});
    EXPECT_GT(alert.scrollPosition().y(), 0);
    screenshot("kit-alert-long");

    tap("はい");
    EXPECT_THAT(chosen, ElementsAre("はい"));
    EXPECT_THAT(stage.popUps().items(), ElementsAre());
}

/// Notes its life, and may push another screen while it is being initialised.
class NotingScreen : public PanelScreen {
public:
    NotingScreen(const QString& name, QStringList& log) : PanelScreen(name), _name(name), _log(log) {}

    void dispose() override {
        PanelScreen::dispose();
        _log << "-" + _name;
    }

private:
    void initialize() override {
        _log << "+" + _name;
        add<Button>(QString("next")).onTriggered(this, [this] { dispatchEvent("next"); });
        // Sends the navigator on while this screen is still being initialised. The "+" is logged
        // first, so that it comes before the "-" of the same screen.
        if (_name == "passing") dispatchEvent("next");
    }

    QString _name;
    QStringList& _log;
};

TEST_F(StageTest, TheNavigatorMakesEachScreenAnewAndItsDrawerTogglesFromTheActiveOne) {
    QStringList log;
    auto& drawers = stage.add<Drawers>(make<StackScreenNavigator>());
    drawers.setAnchors(Anchors::fill());
    drawers.setRightDrawer(make<Label>(QString("メニュー")), "menu");
    StackScreenNavigator& navigator = drawers.content();
    // The name is copied into the maker, since the parameter is gone when the navigator calls it;
    // the log is held by reference, so that the screens write to one list.
    const auto screen = [&log](const QString& name) { return [name, &log] { return make<NotingScreen>(name, log); }; };
    navigator.addScreen("root", {screen("root"), {}, {{"next", "passing"}}});
    navigator.addScreen("passing", {screen("passing"), "back", {{"next", "last"}}});
    navigator.addScreen("last", {screen("last"), "back"});
    navigator.setRootScreenID("root");

    navigator.activeScreen()->dispatchEvent("back");
    tap("next");
    tap("next");
    EXPECT_EQ(navigator.activeScreen()->objectName(), "last");
    navigator.popToRootScreen();
    navigator.popToRootScreen();
    // Root has no event for "back" and last none for "next", so the first dispatch and the second
    // tap add nothing. The first tap alone gives "-root +passing -passing +last". The second
    // popToRootScreen, already at the root, still disposes of it and makes another.
    EXPECT_EQ(log.join(' '), "+root -root +passing -passing +last -last +root -root +root");

    navigator.activeScreen()->dispatchEvent("menu");
    finishAnimations();
    EXPECT_EQ(frameOf(find<Label>("メニュー")).right(), 640);
    tapAt({100, 500});
    finishAnimations();
    EXPECT_FALSE(shows("メニュー"));
}

}  // namespace
}  // namespace mirea
