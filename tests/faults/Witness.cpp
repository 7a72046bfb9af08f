/*
 * Checks the app's requests and screens against what the server was told to answer. Requests are
 * read in batches and then cleared, and a successful one is remembered until a thanks screen uses
 * it up. Presses of the send button are counted apart, to limit the applications.
 */
#include "faults/Witness.h"

#include <gtest/gtest.h>

#include "networkutil/UuidController.h"
#include "screens/ScreenController.h"
#include "screens/ScreenList.h"

namespace mirea {
namespace {

constexpr auto APPLICATION_SCRIPT = "preapplil_api.php";

const std::map<QString, std::string_view> DONE_SCREEN_OF{
    {APPLICATION_SCRIPT, ScreenList::THANKS_SCREEN},
    {"user_data_regist.php", ScreenList::EDIT_PERSONAL_INFO_FOR_TRIAL_APPLICATION_THANKS_SCREEN},
    {"gyousya_data_regist.php", ScreenList::EDIT_PERSONAL_INFO_FOR_TRIAL_APPLICATION_THANKS_SCREEN},
    {"serach_data_input.php", ScreenList::EDIT_CONDITION_SEARCH_ARTICLE_THANKS_SCREEN},
    {"user_yoyaku_cansel.php", ScreenList::CANCEL_OF_TRIAL_APPLICATION_THANKS_SCREEN},
};

}  // namespace

Witness::Witness(AppDriver& app) : _app(app), _identity(UuidController::uuid()) {
    EXPECT_NE(_identity, "");
    // Requests made before the witness existed are not judged.
    _app.server.clearRequests();
    ScreenController::navigator()->onChange(this, &Witness::onScreenChange);
}

void Witness::script(const QString& script, const Reply& reply, bool isSuccess) {
    // Requests made so far must be judged by the old reply, before the new one replaces its
    // record.
    readRequests();
    _app.server.always(script, reply);
    _fails[script] = !isSuccess;
}

void Witness::notePress(QPointF point) {
    if (AppDriver::screen() != ScreenList::TRIAL_APPLICATION_CONFIRM_SCREEN) return;
    for (const Control* button : _app.findAll("custom_footer_send_data_button")) {
        _pressesOfSend += button->contains(button->mapFromItem(&Stage::current(), point));
    }
}

void Witness::check() {
    readRequests();
    EXPECT_EQ(UuidController::uuid(), _identity);
    // Fewer requests than presses are fine, as a press need not send anything.
    EXPECT_LE(_applicationRequests, _pressesOfSend);
}

void Witness::readRequests() {
    for (const ScriptedServer::Request& request : _app.server.requests()) {
        if (request.fields.contains("uuid")) {
            EXPECT_EQ(request.fields.text("uuid"), _identity);
        }
        // The latest of these requests decides: a failed one also wipes out an earlier success.
        if (DONE_SCREEN_OF.contains(request.script)) _succeeded = _fails[request.script] ? QString() : request.script;
        _applicationRequests += request.script == APPLICATION_SCRIPT;
    }
    _app.server.clearRequests();
}

void Witness::onScreenChange() {
    const std::string screen(ScreenController::navigator()->activeScreenID());
    ++_visits[screen];
    if (std::ranges::none_of(DONE_SCREEN_OF, [&screen](const auto& entry) { return entry.second == screen; })) return;
    // The request that led here may not have been read yet.
    readRequests();
    // Taking the success away means that a second thanks screen needs another one.
    const auto earned = DONE_SCREEN_OF.find(std::exchange(_succeeded, {}));
    EXPECT_TRUE(earned != DONE_SCREEN_OF.end() && earned->second == screen) << screen << " follows no success";
}

}  // namespace mirea
