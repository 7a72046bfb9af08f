/*
 * Makes sure that the second half of a double press does no harm on the screen that the first half
 * has opened. The fixture sends both clicks to one place, and the tests choose places where the
 * second could send, leave or cancel something.
 */
#include <QTest>

#include "kit/controls/List.h"
#include "support/app/Applicant.h"
#include "support/app/Journey.h"

namespace mirea {
namespace {

class DoubleTap : public Journey {
protected:
    // Takes a point of the stage. Settling after the first click lets the next screen open, so the
    // second click meets whatever lies there by then.
    void tapTwice(QPointF point) {
        const QPoint place = Stage::current().mapToScene(point).toPoint();
        QTest::mouseClick(&window, Qt::LeftButton, {}, place);
        settle();
        // QTest puts time between two clicks, so that they never make a double one. This takes it back.
        QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;
        QTest::mouseClick(&window, Qt::LeftButton, {}, place);
        settle();
    }
};

TEST_F(DoubleTap, OnTheConfirmButtonShowsTheReviewAndSendsNothing) {
    launch();
    Applicant applicant(*this);
    applicant.openApplication();
    applicant.fillApplication();
    tapTwice(frameOf(find("custom_footer_confim_button")).center());
    EXPECT_EQ(screen(), ScreenList::TRIAL_APPLICATION_CONFIRM_SCREEN);
    EXPECT_TRUE(server.requests("preapplil_api.php").empty());

    // A single press afterwards must still work, so the button may not stay blocked.
    applicant.send();
    EXPECT_EQ(screen(), ScreenList::THANKS_SCREEN);
}

TEST_F(DoubleTap, OnAReviewsBackButtonKeepsTheForm) {
    launch();
    Applicant applicant(*this);
    applicant.openPersonalInfo();
    applicant.enter("氏名", {"春音"});
    applicant.confirm();
    tapTwice(frameOf(find("custom_panel_screen_footer_back_button")).center());
    ASSERT_EQ(screen(), ScreenList::EDIT_PERSONAL_INFO_TRIAL_APPLICATION_SCREEN);
    EXPECT_EQ(applicant.entries(), QStringList{"春音"});
}

TEST_F(DoubleTap, OnAnApplicationsCancelButtonAsksFirst) {
    server.always("user_yoyaku_list.php", Reply::with(R"([{"jyuto_id": "1"}, {"jyuto_id": "2"}, {"jyuto_id": "3"}])"));
    launch();
    tap("my_page_button");
    tap("仮申込み中物件情報");
    tap("仮申込みをキャンセルする");
    const QPointF place = frameOf(find(" 仮申込みをキャンセルする ")).center();
    tapBack();
    // Scrolls the second row's button to where the confirmation screen will have its own. With
    // centres at 700 and 500, for example, the list moves by 200, and the second click then falls
    // right on the button that would cancel.
    const qreal distance = frameOf(find("仮申込みをキャンセルする", 1)).center().y() - place.y();
    find<List>("trial_application_article_list").scrollToPosition({0, distance});
    settle();

    tapTwice(place);
    EXPECT_EQ(screen(), ScreenList::CANCEL_OF_TRIAL_APPLICATION_CONFIRM_SCREEN);
    EXPECT_TRUE(server.requests("user_yoyaku_cansel.php").empty());
}

}  // namespace
}  // namespace mirea
