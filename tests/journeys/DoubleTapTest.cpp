#include <QTest>

#include "support/app/Applicant.h"
#include "support/app/Journey.h"

namespace mirea {
namespace {

TEST_F(Journey, ADoubleTapOnTheConfirmButtonShowsTheReviewAndSendsNothing) {
    launch();
    Applicant applicant(*this);
    applicant.openApplication();
    applicant.fillApplication();
    const QPoint place = Stage::current().mapToScene(frameOf(find("custom_footer_confim_button")).center()).toPoint();
    QTest::mouseClick(&window, Qt::LeftButton, {}, place);
    settle();
    // QTest puts time between two clicks, so that they never make a double one. This takes it back.
    QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;
    QTest::mouseClick(&window, Qt::LeftButton, {}, place);
    settle();
    EXPECT_EQ(screen(), ScreenList::TRIAL_APPLICATION_CONFIRM_SCREEN);
    EXPECT_TRUE(server.requests("preapplil_api.php").empty());

    applicant.send();
    EXPECT_EQ(screen(), ScreenList::THANKS_SCREEN);
}

}  // namespace

}  // namespace mirea
