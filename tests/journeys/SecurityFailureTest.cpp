/*
 * Starts the app against an https server that answers its startup scripts, except that one of them
 * redirects to the plain server of the fixture. For each script in turn it checks that the app
 * follows no such redirect, raises no alert and stops in the expected state. Everything has to be
 * scripted, and the base address set, before the start.
 */
#include "support/app/Journey.h"
#include "support/certificates.h"

namespace mirea {
namespace {

// One script to redirect and what the app then shows. An empty screen means that the start gets no
// further than that request.
struct Downgrade {
    const char* script;
    const char* overlay;
    std::string_view screen;
};

/// The app talks to an https server that redirects one script to plain http.
class SecurityFailure : public Journey, public testing::WithParamInterface<Downgrade> {};

TEST_P(SecurityFailure, ShowsNoAlertAndSendsNothingInTheClear) {
    const auto& [script, expectedOverlay, expectedScreen] = GetParam();
    ScriptedServer secure(trusted(selfSignedFor("127.0.0.1")));
    // One body serves all these scripts, as it holds the fields of each.
    for (const char* answered : {"uuid_check.php", "uuid_abnormality_check.php", "app_version_check.php",
                                 "osusume_data_get.php", "news_data_get.php", "tokun_id_save.php"}) {
        secure.always(answered, Reply::with(R"({"uuid": "ab12", "OK": 1, "ver": "2.0.27"})"));
    }
    secure.always("push_token_check.php", Reply::with(R"({"result": "token_ok"})"));
    // Has to come after the ordinary replies, because it replaces the one for the tested script.
    // Status 307 asks the client to repeat method and body, so following it would send the fields
    // unencrypted.
    secure.always(script, Reply::redirect(server.url(script).toString(), 307));
    Settings::current().baseUrl = secure.baseUrl();

    start();
    if (!expectedScreen.empty()) advance(1s);
    // Exactly one request also rules out a silent retry.
    EXPECT_EQ(secure.requests(script).size(), 1);
    EXPECT_EQ(alert(), "");
    EXPECT_EQ(overlay(), expectedOverlay);
    EXPECT_EQ(screen(), expectedScreen);
    EXPECT_TRUE(server.requests().empty());
}

INSTANTIATE_TEST_SUITE_P(, SecurityFailure,
                         testing::Values(Downgrade{"uuid_check.php", "", ""},
                                         Downgrade{"uuid_abnormality_check.php", AppDriver::LOADING, ""},
                                         Downgrade{"app_version_check.php", "", ""},
                                         Downgrade{"osusume_data_get.php", "", ScreenList::TOP_SCREEN},
                                         Downgrade{"tokun_id_save.php", "", ScreenList::TOP_SCREEN},
                                         Downgrade{"push_token_check.php", "", ScreenList::TOP_SCREEN}),
                         [](const auto& test) { return QString(test.param.script).chopped(4).toStdString(); });

}  // namespace

}  // namespace mirea
