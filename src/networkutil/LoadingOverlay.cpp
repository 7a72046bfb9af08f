#include "networkutil/LoadingOverlay.h"

#include "Root.h"
#include "kit/controls/Image.h"
#include "kit/display/Stage.h"
#include "theme/app/CustomTheme.h"

namespace mirea {

LoadingOverlay::LoadingOverlay() {
    setAnchors(Anchors::fill());
    setBackgroundSkin(Skin::solid(Qt::white));
    blockInput();
    add<Image>(CustomTheme::texture("loading_logo")).setAnchors({.top = 390, .left = 173});
    _loadingLabel = &add<Label>("common_label");
    _loadingLabel->setAnchors({.top = 700, .horizontalCenter = 0});
}

void LoadingOverlay::hide() {
    if (_instance) _instance->setShown(false);
}

void LoadingOverlay::display(const QString& text) {
    Root& root = Root::current();
    if (!_instance) _instance = &root.add<LoadingOverlay>();
    _instance->_loadingLabel->setText(text);
    _instance->setShown(true);
    root.setChildIndex(*_instance, root.items().size());
    // An open pop-up lies above the overlay, so the user may go on with it.
    if (Stage::current().popUps().items().empty()) Stage::current().interruptInput();
}

}  // namespace mirea
