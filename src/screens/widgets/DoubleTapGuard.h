#pragma once

#include <QEvent>
#include <QQuickItem>

namespace mirea {

/// Keeps the second half of a double tap from pressing a button. It is for a button that appears where the one leading
/// to it was, and whose effect cannot be taken back.
class DoubleTapGuard : public QObject {
public:
    void protect(QQuickItem& button) { button.installEventFilter(this); }

private:
    bool eventFilter(QObject* button, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonDblClick) static_cast<QQuickItem*>(button)->ungrabMouse();
        return false;
    }
};

}  // namespace mirea
