#pragma once

#include <QQuickWindow>

#include "kit/controls/PopUpLayer.h"
#include "platform/Current.h"

namespace mirea {

/// How finely the device shows the stage.
struct Density {
    /// Stage units to the inch.
    int unitsPerInch;
    bool isTablet = false;
    /// Device pixels to one of the window's.
    qreal nativeScale = 1;
};

/// The fixed 640 × 1136 surface that everything is drawn on, scaled to fit its window and centred in it. It lays out
/// what has changed once a frame, and asks for no frame while nothing changes.
class Stage : public LayoutGroup, public Current<Stage> {
public:
    static constexpr qreal WIDTH = 640;
    static constexpr qreal HEIGHT = 1136;

    /// The on-screen keyboard came, went or changed its size.
    static constexpr std::string_view KEYBOARD_CHANGE = "keyboard_change";

    explicit Stage(QQuickWindow& window);
    ~Stage() override;

    /// The largest rectangle of the stage's proportions in the middle of a screen of that size.
    static QRectF viewportIn(QSizeF screen);

    PopUpLayer& popUps() const { return _popUps; }
    Density density() const;
    /// Pixels of the device to one stage unit.
    qreal pixelsPerUnit() const { return scale() * window()->effectiveDevicePixelRatio(); }

    /// Ends what the user is in the middle of, for something that is about to cover it: a touch is cancelled, and an
    /// input commits what is being composed and loses the focus.
    void interruptInput();
    /// Scrolls `area` of `control` into view. What the on-screen keyboard still covers of it then, the stage slides up
    /// by.
    void reveal(Control& control, const QRectF& area);
    /// What the on-screen keyboard covers, in the window's coordinates; empty while there is none.
    void setKeyboardArea(const QRectF& area);
    /// A suspended stage draws nothing, whatever changes on it.
    void setSuspended(bool suspended);

protected:
    void validationNeeded() override;
    void updatePolish() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fit();

    QRectF _keyboardArea;
    bool _isValidating = false;
    bool _isSuspended = false;
    /// The last member, since adding it asks for validation.
    PopUpLayer& _popUps;
};

}  // namespace mirea
