#include <QGuiApplication>

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // Tests need no display. To watch one, name another Qt platform in MIREA_TEST_QPA.
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("MIREA_TEST_QPA", "offscreen").toUtf8());
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
