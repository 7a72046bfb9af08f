/*
 * Plays weighted random moves on a launched app. Each step draws a move from a table, notes it in
 * the trail, calls it and lets the app settle. Mouse moves share one finger, which may stay down
 * from one step to a later one, so a new press lifts it first. Moves that spoil, hold or mend a
 * script go through the witness, which must know whether an answer counts as a success. The draws
 * come from one generator, so one draw more or less changes what a seed plays from there on.
 */
#include "faults/Monkey.h"

#include <QTest>

#include <numeric>

#include "kit/controls/Alert.h"
#include "kit/controls/TextInput.h"
#include "networkutil/UuidController.h"
#include "screens/ScreenList.h"
#include "screens/forms/FormView.h"
#include "support/ServerUser.h"
#include "support/app/Applicant.h"

namespace mirea {
namespace {

constexpr int TRAIL_LENGTH = 40;

/// Each script with the answers that it may give when all is well.
///
/// The two identity scripts are not among them: the app asks for them only while its gate runs, which is at start,
/// before the first move, and after a confirmed reset of its data, which only the identity check's refusal offers.
/// Nothing that a user, the device or the other scripts do leads there, and the witness holds the identity fixed, so
/// a fault of theirs could never be met here. The fault matrix gives them every fault, through the call that both
/// the start and a reset make.
const std::pair<const char*, std::vector<const Content*>> SCRIPTS[] = {
    {"app_version_check.php", {&Content::VERSIONS}},
    {"tokun_id_save.php", {&Content::RECEIPT}},
    {"push_token_check.php", {&Content::RECEIPT}},
    {"osusume_data_get.php", {&Content::UNITS}},
    {"news_data_get.php", {&Content::NEWS}},
    {"area_search_test.php", {&Content::UNITS}},
    {"data_output_test.php", {&Content::UNITS}},
    {"station_result.php", {&Content::UNITS}},
    {"my_search.php", {&Content::UNITS}},
    {"user_jyuto_get.php", {&Content::UNITS}},
    {"preapplil_api.php", {&Content::RECEIPT}},
    {"nairan_date_get.php", {&Content::DATES}},
    {"user_data_regist.php", {&Content::RECEIPT}},
    {"gyousya_data_regist.php", {&Content::RECEIPT}},
    {"user_data_get.php", {&Content::PERSON, &Content::AGENT}},
    {"serach_data_input.php", {&Content::RECEIPT}},
    {"user_serach_data_get.php", {&Content::CONDITIONS, &Content::ESTATES}},
    {"user_yoyaku_list.php", {&Content::APPLICATIONS}},
    {"user_yoyaku_cansel.php", {&Content::RECEIPT}},
};

/// The controls that lead deeper into the app, each with the percentage of times that it is taken when shown.
constexpr std::pair<const char*, int> WAYS_ON[] = {
    {"custom_alert_button", 75},
    {"custom_footer_send_data_button", 75},
    {"custom_footer_confim_button", 75},
    {"custom_footer_search_button", 75},
    {"trial_application_article_list_item_renderer_cancel_button", 75},
    {"trial_application_button", 75},
    {"custom_article_list_item_renderer", 75},
    {"my_page_screen_button", 75},
    {"custom_banner_list", 25},
    {"article_search_button", 50},
    {"my_page_button", 75},
};

// Besides plain words there are blanks, markup, a right-to-left word, a character that takes two
// UTF-16 units and an emoji joined from several code points, where counting or deleting by single
// units could cut a character in half.
constexpr const char* WORDS[] = {
    "a", "12", "090", "０１２", "春音 花子", "ハルネ", "a@b.jp", " ", "\n", "<b>&%+", "𠮷👨‍👩‍👧", "שלום"};

}  // namespace

// The weights are shares of their sum, so a move with 60 comes twice as often as one with 30.
// Adding, reordering or reweighting a row changes the run that a seed gives.
const Monkey::Move Monkey::MOVES[] = {
    {"tap a control", 300, &Monkey::tapControl},
    {"tap anywhere", 60, &Monkey::tapAnywhere},
    {"double tap", 20, &Monkey::doubleTap},
    {"two fingers", 25, &Monkey::touchTwice},
    {"go on", 130, &Monkey::goOn},
    {"hold a control", 40, &Monkey::holdControl},
    {"slide", 40, &Monkey::slide},
    {"fling", 40, &Monkey::fling},
    {"lift", 30, &Monkey::lift},
    {"wheel", 30, &Monkey::turnWheel},
    {"type", 40, &Monkey::type},
    {"compose", 20, &Monkey::compose},
    {"key", 25, &Monkey::pressKey},
    {"fill the form", 60, &Monkey::fillForm},
    {"wait", 130, &Monkey::wait},
    {"switch apps", 12, &Monkey::switchApps},
    {"notification", 8, &Monkey::notify},
    {"network", 25, &Monkey::changeNetwork},
    {"position", 8, &Monkey::changePosition},
    {"resize", 2, &Monkey::resizeWindow},
    {"spoil a script", 30, &Monkey::spoilScript},
    {"hold a script", 30, &Monkey::holdScript},
    {"mend the server", 15, &Monkey::mendServer},
    {"cancel by telephone", 3, &Monkey::cancelElsewhere},
    {"release answers", 60, &Monkey::releaseAnswers},
};

void Monkey::step() {
    int lot = _random.bounded(
        std::transform_reduce(std::begin(MOVES), std::end(MOVES), 0, std::plus(), std::mem_fn(&Move::weight)));
    // The lot is below the sum of the weights, so a row is always found. A lot of 310 falls to 10
    // at the first row (300) and to -50 at the second (60), which is the one taken.
    const Move& move = *std::ranges::find_if(MOVES, [&lot](const Move& each) { return (lot -= each.weight) < 0; });
    // The entry must be there before the move is made, because many moves append details to the
    // trail's last entry.
    _trail << QString("%1: %2").arg(AppDriver::screen().c_str(), move.name);
    if (_trail.size() > TRAIL_LENGTH) _trail.removeFirst();
    (this->*move.make)();
    _app.settle();
}

void Monkey::goHome() {
    // The moves called from here are ones that leave the trail alone, since no entry has been
    // added for them. Mending comes before releasing, so that requests which the released answers
    // set off do not meet a fault or a hold again.
    lift();
    mendServer();
    _app.device.online = true;
    _app.device.setGeolocationMuted(false);
    releaseAnswers();
    _app.advance(3s);
    _app.reactivate();
    const auto& popUps = Stage::current().popUps().items();
    // The number of tries is limited, so a pop-up that will not close cannot keep the run here
    // forever: three pop-ups allow 11 tries.
    for (std::size_t tries = 2 * popUps.size() + 5; tries > 0 && !popUps.empty(); --tries) {
        const std::vector<Button*> buttons = _app.all<Button>();
        // An alert or the multi-line input is left by the last button found, any other pop-up by a
        // tap near the stage's corner.
        const bool hasCloseButton = !_app.all<Alert>().empty() || _app.shows("common_mulitiline_input");
        hasCloseButton ? _app.tap(*buttons.back()) : _app.tapAt({5, 5});
        _app.advance(500ms);
    }
    _app.tap("header_logo_button");
}

void Monkey::tapControl() {
    holdControl();
    lift();
}

void Monkey::tapAnywhere() {
    press(anyPoint());
    lift();
}

void Monkey::doubleTap() {
    // The control is chosen once, so that both presses are meant for the same point.
    const QPointF point = chooseControl();
    press(point);
    lift();
    // QTest moves its mouse clock on by this interval after a release, to keep separate clicks
    // apart. Taking it back lets the second press count as part of a double click.
    QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;
    press(point);
    lift();
}

void Monkey::touchTwice() {
    static QPointingDevice* const screen = QTest::createTouchDevice();
    // Targets are in stage coordinates, but touch events go to the window in pixels.
    const auto pixelOf = [](QPointF point) { return Stage::current().mapToScene(point).toPoint(); };
    const auto touch = [this] { return QTest::touchEvent(&_app.window, screen); };
    // Both targets are chosen before a finger lands, as choosing may scroll the view.
    const QPointF targets[] = {chooseControl(), chooseControl()};
    QPoint fingers[] = {pixelOf(aimAt(targets[0])), pixelOf(aimAt(targets[1]))};
    touch().press(0, fingers[0]);
    // A sequence sends its event when the temporary is destroyed, at the end of the statement. The
    // finger that does nothing is named as stationary, so that it counts as still down.
    touch().stationary(0).press(1, fingers[1]);
    const int first = _random.bounded(2);
    const int last = 1 - first;
    // The draw gives -3 to 3, so four cases in seven make no movement, and the others one to
    // three.
    for (int count = _random.bounded(-3, 4); count > 0; --count) {
        touch().stationary(last).move(first, fingers[first] = pixelOf(anyPoint()));
    }
    touch().stationary(last).release(first, fingers[first]);
    if (oneIn(2)) wait();
    touch().release(last, fingers[last]);
}

// Earlier rows take precedence, and a later one is tried only if those before it are not shown or
// not taken. With two controls shown at 75 percent each, the second is taken in about 19 cases of
// 100, and in about 6 nothing is pressed.
void Monkey::goOn() {
    lift();
    for (const auto& [name, percentage] : WAYS_ON) {
        const std::vector<Control*> found = _app.findAll(name);
        if (found.empty() || _random.bounded(100) >= percentage) continue;
        press(_app.frameOf(*anyOf(found)).center());
        return lift();
    }
}

// Leaves the finger down for the moves that follow, such as a slide, until something lifts it.
void Monkey::holdControl() {
    press(chooseControl());
}

void Monkey::slide() {
    if (!_finger) press(anyPoint());
    // A stride is an eighth of the way and at most seven are made, so the finger stops short of
    // its target: from 100 towards 180 it gets to 170 at most. It stays down afterwards.
    const QPointF stride = (anyPoint() - *_finger) / 8;
    for (int count = _random.bounded(1, 8); count > 0; --count) {
        _app.moveTo(*_finger += stride);
    }
}

void Monkey::fling() {
    slide();
    // slide() always leaves a finger down, which the dereference relies on. Emptying _finger here
    // keeps a later lift() from releasing it a second time.
    const QPoint pixel = Stage::current().mapToScene(*std::exchange(_finger, std::nullopt)).toPoint();
    QTest::mouseRelease(&_app.window, Qt::LeftButton, {}, pixel, 1);
}

void Monkey::turnWheel() {
    const QPointF point = anyPoint();
    // The amount runs from -5 to 9, so turns in the positive direction prevail.
    _app.wheel(point, _random.bounded(-5, 10));
}

void Monkey::press(QPointF point) {
    lift();
    // Keeps the point where the press really lands, which aimAt() may have changed, so that slides
    // and the release start from there.
    _app.press(_finger.emplace(aimAt(point)));
}

QPointF Monkey::aimAt(QPointF point) {
    // A point outside the stage or on its very edge is replaced by a random one. The witness is
    // told after that, because it judges a press by where it lands.
    if (!Stage::current().boundingRect().adjusted(1, 1, -2, -2).contains(point)) point = anyPoint();
    _witness.notePress(point);
    return point;
}

void Monkey::lift() {
    if (_finger) _app.release(*std::exchange(_finger, std::nullopt));
}

void Monkey::type() {
    const QString word = anyOf(WORDS);
    _app.type(word.repeated(oneIn(20) ? 40 : 1));
}

void Monkey::compose() {
    _app.compose(anyOf(WORDS));
}

void Monkey::pressKey() {
    constexpr QKeyCombination KEYS[] = {
        Qt::Key_Backspace, Qt::Key_Delete,       Qt::Key_Tab,          Qt::Key_Backtab,      Qt::Key_Return,
        Qt::Key_Escape,    Qt::Key_Back,         Qt::Key_Left,         Qt::Key_Down,         Qt::SHIFT | Qt::Key_Home,
        Qt::Key_Space,     Qt::CTRL | Qt::Key_A, Qt::CTRL | Qt::Key_X, Qt::CTRL | Qt::Key_V, Qt::CTRL | Qt::Key_Z};
    const QKeyCombination key = anyOf(KEYS);
    _app.pressKey(key.key(), key.keyboardModifiers());
}

// Chance alone would never get an application past its check.
void Monkey::fillForm() {
    lift();
    _app.finishAnimations();
    // The form can be filled only while it is on screen with no pop-up or overlay above it.
    if (AppDriver::screen() != ScreenList::TRIAL_APPLICATION_SCREEN || !isFree() || _app.all<FormView>().empty())
        return;
    Applicant applicant(_app);
    try {
        ScreenList::isCommonMode ? applicant.fillApplication() : applicant.fillAgentApplication();
    } catch (const std::exception& obstacle) {
        // The drawer is in the way, or the unit offers no viewing.
        _trail.last() += QString(", up to: ") + QString(obstacle.what()).left(60);
    }
    // Asked again, because filling may have left something in the way. A form whose filling broke
    // off may be confirmed too, and one time in four the form is left as it stands for other
    // moves.
    if (isFree() && _app.shows("custom_footer_confim_button") && !oneIn(4)) applicant.confirm();
}

void Monkey::wait() {
    constexpr Milliseconds DURATIONS[] = {0ms, 10ms, 16ms, 50ms, 150ms, 300ms, 500ms, 1s, 2s, 5s};
    _app.advance(anyOf(DURATIONS));
    if (oneIn(10)) _app.grab();
}

void Monkey::switchApps() {
    // One time in four the app is activated without having been deactivated before.
    if (!oneIn(4)) {
        _app.device.deactivate();
        // notify() reads this to tell the device whether the app is in front, so it must change
        // together with the device's state.
        _isInFront = false;
    }
    if (oneIn(2)) wait();
    if (oneIn(4)) notify();
    _app.device.activate();
    _isInFront = true;
}

// In the background, the notification is opened from the system's list.
void Monkey::notify() {
    // Units are numbered 0 to 59 here. One time in ten a word takes the number's place, and
    // separately, one time in ten, the whole payload's.
    const QString unitId = oneIn(10) ? anyOf(WORDS) : QString::number(_random.bounded(60));
    const QString payload = oneIn(10) ? anyOf(WORDS) : AppDriver::notificationPayload(unitId, "新着物件のお知らせ");
    if (!_isInFront) _trail.last() += ", in the background";
    _app.device.push().openNotification(payload, _isInFront);
    _app.settle();
}

void Monkey::changeNetwork() {
    // The state lasts until this move is drawn again or goHome() ends it. Five draws in six put
    // the device online.
    _app.device.online = !oneIn(6);
}

void Monkey::changePosition() {
    _app.device.setGeolocationMuted(oneIn(5));
    // The latitude varies from 35 to just under 35.02. The position is reported even when
    // geolocation has just been muted.
    _app.device.reportPosition({35 + _random.bounded(0.02), 137});
}

void Monkey::resizeWindow() {
    constexpr QSize SIZES[] = {{640, 1136}, {375, 667}, {700, 500}};
    _app.window.resize(anyOf(SIZES));
}

void Monkey::spoilScript() {
    const auto& [script, contents] = anyOf(SCRIPTS);
    // The fault is applied to an answer that this script may really give, so the reply differs
    // from a good one by the fault alone.
    const Content& content = *anyOf(contents);
    const Fault& fault = anyOf(Fault::all());
    // These take seconds.
    if ((fault.kind == Fault::Many || fault.kind == Fault::Long) && !oneIn(10)) return;
    _trail.last() += QString(", %1: %2").arg(script, fault.name);
    const Reply reply = fault.reply(content, *_app.devServer);
    // Some faults are ones that the app accepts, and the witness must then count the script as
    // succeeding. One reply in three is also held back until answers are released.
    _witness.script(script, oneIn(3) ? reply.held() : reply, fault.isAccepted());
}

void Monkey::holdScript() {
    const char* script = anyOf(SCRIPTS).first;
    _trail.last() += QString(", ") + script;
    _witness.script(script, Reply::forwarded().held(), true);
}

void Monkey::mendServer() {
    // Going through the witness also clears its record of which scripts fail.
    for (const auto& [script, contents] : SCRIPTS) {
        _witness.script(script, Reply::forwarded(), true);
    }
}

// A standing application bars the way to the next.
void Monkey::cancelElsewhere() {
    // Acts on the development server directly, without any of the app's controls.
    const ServerUser user(*_app.devServer, UuidController::uuid());
    for (const Record& application : user.list("user_yoyaku_list.php")) {
        user.cancel(application.text("jyuto_id"));
    }
}

void Monkey::releaseAnswers() {
    _app.server.release();
    // A suspended app takes no touch before its next activation.
    if (oneIn(2) && _app.overlay() == AppDriver::SUSPENDED) _app.reactivate();
}

QPointF Monkey::chooseControl() {
    lift();
    std::vector<Control*> controls = _app.all<Control>();
    // Drops what could not take a press: controls that accept no button, are disabled or have no
    // area, and panels.
    std::erase_if(controls, [](const Control* control) {
        return !control->acceptedMouseButtons() || !control->isEnabled() || control->size().isEmpty() ||
               dynamic_cast<const Panel*>(control);
    });
    if (controls.empty()) return anyPoint();

    // Counts are kept by screen and object name, so the rows of a list that share a name share a
    // count. The reference lets the caller raise it.
    const auto timesChosen = [this](const Control* control) -> int& {
        return _timesChosen[AppDriver::screen().c_str() + control->objectName()];
    };
    // Of two random draws the one chosen less often wins, and the first on a tie. With counts of 5
    // and 2 the second is taken and its count becomes 3. Both draws may hit the same control.
    Control* const first = anyOf(controls);
    Control* const second = anyOf(controls);
    Control& chosen = timesChosen(second) < timesChosen(first) ? *second : *first;
    ++timesChosen(&chosen);
    _trail.last() += ", " + chosen.objectName();
    // Scrolling may give a list's row to another record, or take it away.
    const QPointer<Control> target = &chosen;
    _app.scrollIntoView(chosen);
    // The pointer turns null when the control is destroyed, and `chosen` must not be touched then.
    return target ? _app.frameOf(chosen).center() : anyPoint();
}

bool Monkey::isFree() {
    return Stage::current().popUps().items().empty() && _app.overlay().isEmpty();
}

}  // namespace mirea
