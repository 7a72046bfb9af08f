#pragma once

#include <QQuickWindow>

#include "kit/controls/Kinds.h"
#include "kit/display/Stage.h"
#include "support/ManualClock.h"
#include "support/Printers.h"
#include "support/waitUntil.h"

namespace mirea {

/// The user of a test: it reads the current stage, and touches it with real input events sent to its window.
///
/// A `name` is a text that is shown, or else a style name. Where several controls answer to it, the topmost layer
/// counts (a pop-up hides what lies under it), and in that layer the `nth` in reading order. What cannot be found
/// throws, and so fails the test.
class StageDriver {
public:
    /// The window is as large as the stage, unless MIREA_TEST_WINDOW gives a size such as "375x667".
    StageDriver();
    virtual ~StageDriver() = default;

    // Reading

    /// Every text in the topmost layer, or below `within`, in reading order, whether or not it is scrolled into view.
    QStringList texts(const QQuickItem* within = nullptr);
    bool shows(const QString& name) { return !findAll(name).empty(); }
    std::vector<Control*> findAll(const QString& name);
    /// The control of that name, or the nearest one of type T that holds it.
    template <class T = Control>
    T& find(const QString& name, std::size_t nth = 0) {
        for (Control* control = &named(name, nth); control; control = control->owner()) {
            if (auto* typed = dynamic_cast<T*>(control)) return *typed;
        }
        throw std::runtime_error("\"" + name.toStdString() + "\" is another kind of control");
    }
    /// Every shown control of type T in the topmost layer, or below `within`.
    template <class T>
    std::vector<T*> all(const QQuickItem* within = nullptr) {
        std::vector<T*> found;
        for (Control* control : shownControls(within)) {
            if (auto* typed = dynamic_cast<T*>(control)) found.push_back(typed);
        }
        return found;
    }
    /// In stage units.
    QRectF frameOf(const QQuickItem& item);

    // Touching. Points are in stage units.

    /// Also finds a list's row that is too far out of view to exist, by a text of its record.
    void tap(const QString& name, std::size_t nth = 0);
    /// Scrolls the control into view, and presses and releases on its middle, whatever lies on top there.
    void tap(Control& control);
    void tapAt(QPointF point);
    void press(QPointF point);
    void moveTo(QPointF point);
    void release(QPointF point);
    /// A slow drag, which does not end in a fling.
    void drag(QPointF from, QPointF to);
    void wheel(QPointF point, int notches, Qt::Orientation direction = Qt::Vertical);
    void scrollIntoView(Control& control);

    // Typing

    /// Taps the input, and types `text` in place of what it holds.
    void type(TextInput& input, const QString& text);
    /// Types into whatever has the focus: ASCII with keys, and the rest through the input method.
    void type(const QString& text);
    /// Has the input method show `text` at the caret, without committing it.
    void compose(const QString& text);
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {});

    // Time

    /// Delivers what is pending and lays the stage out. No time passes.
    virtual void settle();
    void advance(Milliseconds duration);
    /// Lets time pass until nothing moves any more.
    void finishAnimations();

    // Looking

    /// Runs the event loop until every picture on the stage has come, or has failed.
    void waitForPictures();
    QImage grab();
    /// Leaves a picture of the window in the folder that MIREA_SCREENSHOTS names, if it names one.
    void screenshot(const QString& name);

    ManualClock clock;
    QQuickWindow window;

private:
    Control& named(const QString& name, std::size_t nth);
    void scrollToRowWith(const QString& text);
    std::vector<Control*> shownControls(const QQuickItem* within);
    void sendToFocus(QInputMethodEvent& event);
    QPoint toWindow(QPointF point) const;
};

}  // namespace mirea
