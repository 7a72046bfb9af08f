/*
 * Gives each pop-up an overlay of its own that fills the layer and blocks input. An overlay
 * disposes itself once a part is removed from it, so it does not outlast its pop-up.
 */
#include "kit/controls/PopUpLayer.h"

#include "kit/display/Stage.h"

namespace mirea {
namespace {

class Overlay : public LayoutGroup {
    void partRemoved() override { dispose(); }
};

}  // namespace

LayoutGroup& PopUpLayer::addOverlay() {
    Stage::current().interruptInput();
    auto& overlay = add<Overlay>();
    overlay.setAnchors(Anchors::fill());
    overlay.setBackgroundSkin(_overlaySkin);
    overlay.blockInput();
    return overlay;
}

void PopUpLayer::present(Control& popUp, Control* opener) {
    popUp.setAnchors(Anchors::centered());
    popUp.setTouchable(true);
    popUp.ensureInitialized();
    if (opener) opener->addEventListener(DISPOSED, &popUp, &Control::dispose);
}

}  // namespace mirea
