/*
 * Acts as a test's user on the current stage. Look-ups walk the tree of visible items and match by
 * text, style name or type; gestures map stage points to window pixels and send mouse, wheel and
 * key events to the window, or input-method events to what has the focus. Look-ups and presses lay
 * the stage out first, so that positions are current. What completes an action, such as a release
 * or a key, ends in settle(), while press() and moveTo() leave the gesture open for the next call.
 */
#include "support/ui/StageDriver.h"

#include <QDir>
#include <QRegularExpression>
#include <QTest>
#include <QTextCharFormat>

#include "kit/controls/ImageLoader.h"
#include "kit/controls/ListBase.h"
#include "kit/controls/TextInput.h"
#include "kit/controls/TextRenderer.h"
#include "kit/controls/WebView.h"

namespace mirea {
namespace {

/// These are time stamps on the events; nothing waits for them.
constexpr int MOVE_INTERVAL_MS = 16;
// The 12 moves of a drag span 12 × 16 = 192 ms, and the release is stamped 200 ms after the last
// of them, so the pointer counts as resting by then.
constexpr int REST_BEFORE_RELEASE_MS = 200;

// Depth first, a parent before its children, which gives the reading order. A hidden item drops
// its whole branch, and `item` itself is not collected.
void collectShown(const QQuickItem& item, std::vector<Control*>& found) {
    for (QQuickItem* child : item.childItems()) {
        if (!child->isVisible()) continue;
        if (auto* control = dynamic_cast<Control*>(child)) found.push_back(control);
        // The web engine's items have no run-time type information, so a cast would crash on them.
        if (!dynamic_cast<WebView*>(child)) collectShown(*child, found);
    }
}

}  // namespace

StageDriver::StageDriver() {
    const QStringList size = qEnvironmentVariable("MIREA_TEST_WINDOW", "640x1136").split('x');
    window.resize(size.first().toInt(), size.last().toInt());
    window.show();
    window.requestActivate();
    if (!waitUntil([this] { return window.isExposed(); })) throw std::runtime_error("The window does not show");
}

QStringList StageDriver::texts(const QQuickItem* within) {
    QStringList found;
    for (const TextRenderer* renderer : all<TextRenderer>(within)) {
        if (!renderer->text().isEmpty()) found << renderer->text();
    }
    return found;
}

std::vector<Control*> StageDriver::findAll(const QString& name) {
    std::vector<Control*> found = shownControls(nullptr);
    // Texts must match in full. A text match is the renderer and not the button around it, so
    // find<T>() climbs from there to an owner of the wanted type.
    std::erase_if(found, [&name, styleName = name.toStdString()](Control* control) {
        const auto* renderer = dynamic_cast<TextRenderer*>(control);
        return !control->hasStyleName(styleName) && !(renderer && renderer->text() == name);
    });
    return found;
}

QRectF StageDriver::frameOf(const QQuickItem& item) {
    Stage::current().validate();
    // Summed up, since mapping through a scaled stage would leave rounding errors.
    QRectF frame({}, item.size());
    // An item at (10, 5) in a group at (0, 100) on the stage gets (10, 105). Only positions are
    // added, so the scale or rotation of a part in between does not count.
    for (const QQuickItem* part = &item; part && part != &Stage::current(); part = part->parentItem()) {
        frame.translate(part->position());
    }
    return frame;
}

void StageDriver::tap(const QString& name, std::size_t nth) {
    if (!shows(name)) scrollToRowWith(name);
    tap(named(name, nth));
}

void StageDriver::tap(Control& control) {
    scrollIntoView(control);
    // A control taller than the stage on the part of it that is in view; any other in its centre, which is off the
    // stage where the control has not been scrolled into view.
    const QRectF frame = frameOf(control);
    const QRectF shown = frame.intersected(QRectF(0, 0, Stage::WIDTH, Stage::HEIGHT));
    tapAt(frame.height() > Stage::HEIGHT && !shown.isEmpty() ? shown.center() : frame.center());
}

void StageDriver::tapAt(QPointF point) {
    press(point);
    release(point);
}

void StageDriver::press(QPointF point) {
    Stage::current().validate();
    QTest::mousePress(&window, Qt::LeftButton, {}, toWindow(point));
}

void StageDriver::moveTo(QPointF point) {
    QTest::mouseMove(&window, toWindow(point), MOVE_INTERVAL_MS);
}

void StageDriver::release(QPointF point) {
    QTest::mouseRelease(&window, Qt::LeftButton, {}, toWindow(point), REST_BEFORE_RELEASE_MS);
    // This may delete controls that the tap has closed, so a reference taken before a tap can
    // dangle after it.
    settle();
}

void StageDriver::drag(QPointF from, QPointF to) {
    constexpr int STEPS = 12;
    press(from);
    for (int step = 1; step <= STEPS; ++step) {
        // From (0, 0) to (0, 120) each step goes 10 further, and step 12 lands on `to`, where the
        // release follows.
        moveTo(from + (to - from) * step / STEPS);
    }
    release(to);
}

void StageDriver::wheel(QPointF point, int notches, Qt::Orientation direction) {
    // A positive count scrolls down: 2 notches are (0, -240), or (-240, 0) once transposed for a
    // horizontal turn.
    const QPoint turn(0, -notches * QWheelEvent::DefaultDeltasPerStep);
    QWheelEvent event(toWindow(point), window.mapToGlobal(toWindow(point)), {},
                      direction == Qt::Vertical ? turn : turn.transposed(), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    event.setTimestamp(QTest::lastMouseTimestamp += REST_BEFORE_RELEASE_MS);
    QCoreApplication::sendEvent(&window, &event);
    settle();
}

void StageDriver::scrollIntoView(Control& control) {
    for (Control* holder = control.owner(); holder; holder = holder->owner()) {
        if (auto* scroller = dynamic_cast<Scroller*>(holder)) scroller->scrollIntoView(control, {{}, control.size()});
    }
}

void StageDriver::type(TextInput& input, const QString& text) {
    tap(input);
    // Without the focus, the Ctrl+A and Backspace below would go to another control.
    if (!input.isFocused()) throw std::runtime_error("A tap does not give the input the focus");
    pressKey(Qt::Key_A, Qt::ControlModifier);
    pressKey(Qt::Key_Backspace);
    type(text);
}

void StageDriver::type(const QString& text) {
    // Group 1 takes one ASCII character at a time, the second branch a whole run of others: "ab山田"
    // gives "a", "b" and "山田". A run is composed and then committed, as an input method does.
    static const QRegularExpression keyOrWord("([ -~\\n])|[^ -~\\n]+");
    for (const QRegularExpressionMatch& piece : keyOrWord.globalMatch(text)) {
        if (piece.captured() == "\n") {
            QTest::keyClick(&window, Qt::Key_Return);
        } else if (piece.hasCaptured(1)) {
            QTest::keyClick(&window, piece.captured().front().toLatin1());
        } else {
            compose(piece.captured());
            QInputMethodEvent commit;
            commit.setCommitString(piece.captured());
            sendToFocus(commit);
        }
    }
    settle();
}

void StageDriver::compose(const QString& text) {
    QTextCharFormat underlined;
    underlined.setFontUnderline(true);
    QInputMethodEvent event(text, {{QInputMethodEvent::TextFormat, 0, static_cast<int>(text.size()), underlined}});
    sendToFocus(event);
}

void StageDriver::pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(&window, key, modifiers);
    settle();
}

void StageDriver::settle() {
    QCoreApplication::processEvents();
    // processEvents() alone can leave objects that were given to deleteLater(), so their deletion
    // is forced here, before the layout that must do without them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Stage::current().validate();
}

void StageDriver::advance(Milliseconds duration) {
    clock.advance(duration);
    settle();
}

void StageDriver::finishAnimations() {
    constexpr int MAX_FRAMES = 1000;
    // Lets pending events start their animations before the first isAnimating(). The loop then
    // covers at most 1000 × 16 ms = 16 s, and an endless animation leaves it without an error.
    advance(0ms);
    for (int frame = 0; frame < MAX_FRAMES && clock.isAnimating(); ++frame) {
        clock.advance(16ms);
    }
    settle();
}

void StageDriver::waitForPictures() {
    const auto haveCome = [this] {
        // Asks from the stage itself and not from the top pop-up. The wait runs in real time and
        // not on `clock`.
        return std::ranges::none_of(all<ImageLoader>(&Stage::current()), &ImageLoader::isLoading);
    };
    if (!waitUntil(haveCome)) throw std::runtime_error("A picture does not come");
}

QImage StageDriver::grab() {
    settle();
    return window.grabWindow();
}

void StageDriver::screenshot(const QString& name) {
    const QDir folder(qEnvironmentVariable("MIREA_SCREENSHOTS"));
    // An unset variable gives an empty path, which QDir takes for the working folder, hence the
    // separate check.
    if (!qEnvironmentVariableIsSet("MIREA_SCREENSHOTS") || !folder.mkpath(".")) return;
    waitForPictures();
    if (!grab().save(folder.filePath(name + ".png"))) throw std::runtime_error("A screenshot could not be saved");
}

Control& StageDriver::named(const QString& name, std::size_t nth) {
    const std::vector<Control*> found = findAll(name);
    if (nth < found.size()) return *found[nth];
    throw std::runtime_error(QString("\"%1\" is not shown among: %2").arg(name, texts().join(" | ")).toStdString());
}

void StageDriver::scrollToRowWith(const QString& text) {
    const auto holdsText = [&text](const Record& item) {
        return std::ranges::any_of(item, [&text](const Record::Member& member) { return member.value.text() == text; });
    };
    for (ListBase* list : all<ListBase>()) {
        // Compares with the records, since a row far out of view has no control to look at. The
        // first list with a match is scrolled; without one nothing moves, and named() throws later
        // in tap().
        const auto item = std::ranges::find_if(list->items(), holdsText);
        if (item != list->items().end()) return list->scrollToIndex(static_cast<int>(item - list->items().begin()));
    }
}

std::vector<Control*> StageDriver::shownControls(const QQuickItem* within) {
    Stage& stage = Stage::current();
    stage.validate();
    const auto& popUps = stage.popUps().items();
    std::vector<Control*> found;
    collectShown(within ? *within : popUps.empty() ? static_cast<Control&>(stage) : *popUps.back(), found);
    return found;
}

void StageDriver::sendToFocus(QInputMethodEvent& event) {
    QCoreApplication::sendEvent(window.focusObject(), &event);
    settle();
}

QPoint StageDriver::toWindow(QPointF point) const {
    // To QTest, (0, 0) means the middle of the window.
    const QPoint pixel = Stage::current().mapToScene(point).toPoint();
    return pixel.isNull() ? QPoint(1, 1) : pixel;
}

}  // namespace mirea
