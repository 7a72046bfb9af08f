#pragma once

#include "kit/controls/Image.h"
#include "kit/controls/StackScreenNavigator.h"
#include "kit/display/Tween.h"

namespace mirea {

/// Holds a navigator that slides aside to uncover a drawer on its right. A tap on the dimmed navigator closes it.
class Drawers : public Control {
public:
    explicit Drawers(std::unique_ptr<StackScreenNavigator> content);

    StackScreenNavigator& content() const { return _content; }
    void setOverlaySkin(const Skin& skin) { _overlay.setBackgroundSkin(skin); }

    /// `toggleEvent`, raised on the navigator's active screen, opens and closes the drawer.
    template <class T>
    T& setRightDrawer(std::unique_ptr<T> drawer, std::string_view toggleEvent) {
        T& added = adopt(std::move(drawer));
        useDrawer(added, toggleEvent);
        return added;
    }

    void setRightDrawerOpen(bool open);
    void toggleRightDrawer() { setRightDrawerOpen(!_isOpen); }

protected:
    std::type_index styleKind() const override { return typeid(Drawers); }
    void layOut() override;

private:
    void useDrawer(Control& drawer, std::string_view toggleEvent);
    void listenToActiveScreen();
    void slideTo(qreal openness);

    StackScreenNavigator& _content;
    Image& _overlay;
    Control* _drawer = nullptr;
    std::string _toggleEvent;
    bool _isOpen = false;
    /// From 0, closed, to 1, open.
    qreal _openness = 0;
    Tween _slide;
};

}  // namespace mirea
