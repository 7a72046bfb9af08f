/*
 * Builds a stage-sized control around one centred picture, which disposes of itself when
 * triggered, and opens it as a pop-up tied to a screen.
 */
#include "screens/widgets/IconLegend.h"

#include "Root.h"
#include "kit/controls/Image.h"
#include "kit/display/Stage.h"

namespace mirea {

IconLegend::IconLegend() {
    setFixedSize(Stage::WIDTH, Stage::HEIGHT);
    add<Image>(Root::sAssets().getTexture("img_icon_exp")).setAnchors(Anchors::centered());
    onTriggered(this, &Control::dispose);
}

void IconLegend::show(Control& screen) {
    Stage::current().popUps().addPopUp(make<IconLegend>(), &screen);
}

}  // namespace mirea
