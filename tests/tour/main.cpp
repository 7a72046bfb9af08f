// Runs the app offscreen against the server of MIREA_BASE_URL, along its main road, and leaves a picture of each screen
// in the folder that MIREA_SCREENSHOTS names.

#include <QGuiApplication>

#include <iostream>

#include "support/app/AppDriver.h"

namespace {

struct Stop {
    /// What to tap to get there.
    QStringList taps;
    const char* picture;
};

const Stop STOPS[] = {
    {{}, "tour-2-top"},
    {{"menu_button"}, "tour-3-menu"},
    {{"物件検索へ戻る"}, "tour-4-search"},
    {{"条件指定"}, "tour-5-conditions"},
    {{"custom_footer_search_button"}, "tour-6-results"},
    {{"custom_article_list_item_renderer"}, "tour-7-detail"},
    {{"trial_application_button"}, "tour-8-application"},
    {{"header_logo_button", "my_page_button"}, "tour-9-my-page"},
};

}  // namespace

int main(int argc, char** argv) try {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    mirea::AppDriver app(qEnvironmentVariable("MIREA_BASE_URL"));
    app.open();
    app.screenshot("tour-1-splash");
    app.launch();
    for (const auto& [taps, picture] : STOPS) {
        for (const QString& name : taps) {
            app.tap(name);
            app.finishAnimations();
        }
        app.screenshot(picture);
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "mirea-tour: " << error.what() << '\n';
    return EXIT_FAILURE;
}
