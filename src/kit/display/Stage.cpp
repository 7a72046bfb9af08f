#include "kit/display/Stage.h"

#include <QGuiApplication>
#include <QScopedValueRollback>
#include <QScreen>

#include "kit/controls/Scroller.h"
#include "platform/guarded.h"

namespace mirea {
namespace {

/// A desktop window stands for a phone of the density that the looks were drawn for.
constexpr int DESKTOP_UNITS_PER_INCH = 326;
constexpr qreal TABLET_MIN_INCHES = 3.5;

// The web engine's items have no run-time type information, which the sanitizer takes for a fault. So it is turned off
// in the functions that may meet one.
__attribute__((no_sanitize("vptr"))) void repaintAll(QQuickItem& item) {
    if (item.flags() & QQuickItem::ItemHasContents) item.update();
    for (QQuickItem* child : item.childItems()) {
        repaintAll(*child);
    }
}

/// Between two events the window can tell only what the mouse holds, and not what a finger does.
__attribute__((no_sanitize("vptr"))) void cancelTouches(QQuickItem& item) {
    if (item.acceptedMouseButtons()) item.ungrabMouse();
    for (QQuickItem* child : item.childItems()) {
        cancelTouches(*child);
    }
}

bool isTabKey(const QEvent& event) {
    if (event.type() != QEvent::KeyPress) return false;
    const int key = static_cast<const QKeyEvent&>(event).key();
    return key == Qt::Key_Tab || key == Qt::Key_Backtab;
}

}  // namespace

Stage::Stage(QQuickWindow& window) : _popUps(add<PopUpLayer>()) {
    _popUps.setAnchors(Anchors::fill());
    _popUps.setZ(1);
    setSize({WIDTH, HEIGHT});
    setTransformOrigin(TopLeft);
    setClip(true);
    setParentItem(window.contentItem());
    window.installEventFilter(this);
    connect(&window, &QWindow::widthChanged, this, &Stage::fit);
    connect(&window, &QWindow::heightChanged, this, &Stage::fit);
    connect(QGuiApplication::inputMethod(), &QInputMethod::keyboardRectangleChanged, this,
            [this] { guarded([this] { setKeyboardArea(QGuiApplication::inputMethod()->keyboardRectangle()); }); });
    fit();
    polish();
}

Stage::~Stage() {
    interruptInput();
}

QRectF Stage::viewportIn(QSizeF screen) {
    const QSizeF size = QSizeF(WIDTH, HEIGHT).scaled(screen, Qt::KeepAspectRatio);
    return {QPointF(screen.width() - size.width(), screen.height() - size.height()) / 2, size};
}

Density Stage::density() const {
    if (!QStringList{"android", "ios"}.contains(QGuiApplication::platformName())) return {DESKTOP_UNITS_PER_INCH};
    const QScreen& screen = *window()->screen();
    const qreal dotsPerInch = screen.physicalDotsPerInch();
    const qreal shortSide = std::min(screen.size().width(), screen.size().height()) / dotsPerInch;
    return {static_cast<int>(dotsPerInch / scale()), shortSide >= TABLET_MIN_INCHES, screen.devicePixelRatio()};
}

__attribute__((no_sanitize("vptr"))) void Stage::interruptInput() {
    cancelTouches(*this);
    QGuiApplication::inputMethod()->commit();
    // From the outermost scope: the web engine crashes when Tab leaves a page and nothing inside it has the focus.
    QQuickItem* focused = window()->contentItem()->scopedFocusItem();
    if (focused && isAncestorOf(focused)) focused->setFocus(false);
}

void Stage::reveal(Control& control, const QRectF& area) {
    const qreal restingTop = qRound(viewportIn(window()->size()).top());
    const auto coveredOf = [&](const QQuickItem& item, const QRectF& rect) {
        if (_keyboardArea.isEmpty()) return 0.0;
        return std::max(0.0, item.mapRectToItem(this, rect).bottom() - (_keyboardArea.top() - restingTop) / scale());
    };
    for (Control* holder = control.owner(); holder; holder = holder->owner()) {
        auto* scroller = dynamic_cast<Scroller*>(holder);
        if (!scroller) continue;
        scroller->scrollIntoView(control, area);
        if (const qreal covered = coveredOf(control, area); covered > 0) {
            scroller->scrollToPosition(scroller->scrollPosition() + QPointF(0, covered));
        }
    }
    setY(restingTop - qRound(coveredOf(control, area) * scale()));
}

void Stage::setKeyboardArea(const QRectF& area) {
    _keyboardArea = area;
    fit();
    dispatchEvent(KEYBOARD_CHANGE);
}

void Stage::setSuspended(bool suspended) {
    if (std::exchange(_isSuspended, suspended) && !suspended) window()->update();
}

void Stage::validationNeeded() {
    if (!_isValidating) polish();
}

void Stage::updatePolish() {
    const QScopedValueRollback validating(_isValidating, true);
    guarded([this] { validate(); });
}

bool Stage::eventFilter(QObject* /*watched*/, QEvent* event) {
    // Without a focus to pass on, the window would give it to the first input, even to one under an alert.
    if (isTabKey(*event)) return window()->focusObject() == window()->contentItem();
    return _isSuspended && event->type() == QEvent::UpdateRequest;
}

void Stage::fit() {
    const QRectF viewport = viewportIn(window()->size());
    if (viewport.isEmpty()) return;
    setPosition(viewport.topLeft().toPoint());
    setScale(viewport.width() / WIDTH);
    // Pictures are reduced for the size at which they show.
    repaintAll(*this);
}

}  // namespace mirea
