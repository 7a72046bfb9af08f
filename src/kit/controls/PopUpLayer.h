#pragma once

#include "kit/controls/LayoutGroup.h"

namespace mirea {

/// Shows controls above everything else, each over an overlay that keeps touches from what lies below. A pop-up
/// closes by being disposed. Its `owner()` is the overlay, which raises TRIGGERED for a tap beside the pop-up.
class PopUpLayer : public LayoutGroup {
public:
    void setOverlaySkin(const Skin& skin) { _overlaySkin = skin; }

    /// Shows `popUp` centred; new anchors move it. With an `opener`, it closes when that is disposed.
    template <class T>
    T& addPopUp(std::unique_ptr<T> popUp, Control* opener = nullptr) {
        T& shown = addOverlay().addChild(std::move(popUp));
        present(shown, opener);
        return shown;
    }

private:
    LayoutGroup& addOverlay();
    static void present(Control& popUp, Control* opener);

    Skin _overlaySkin;
};

}  // namespace mirea
