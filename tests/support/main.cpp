#include <QGuiApplication>

#include <gmock/gmock.h>

// The web engine deletes one of its own objects by the wrong size when a page closes.
extern "C" const char* __asan_default_options() {  // NOLINT(bugprone-reserved-identifier)
    return "new_delete_type_mismatch=0";
}

// What the web engine, and the libraries that it starts, keep until the process ends; and a connection that
// Qt's network thread had no time to delete when it was stopped, with its TLS state (OpenSSL is built without frame
// pointers, so such a leak is seen only from inside libcrypto).
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:libQt6WebEngine\nleak:libqtwebview_webengine\nleak:libfontconfig\nleak:libudev\nleak:"
           "libQt6Network\nleak:libcrypto\n";
}

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // Tests need no display. To watch one, name another Qt platform in MIREA_TEST_QPA.
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("MIREA_TEST_QPA", "offscreen").toUtf8());
    // The web engine needs shared contexts.
    QGuiApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
