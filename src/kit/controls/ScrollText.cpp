#include "kit/controls/ScrollText.h"

namespace mirea {

ScrollText::ScrollText(QString text)
    : ScrollContainer(VerticalLayout{.align = Align::Stretch}), _label(add<Label>(std::move(text))) {
    // A label's default look would come later than this control's, and so replace its formats.
    _label.ensureInitialized();
    _label.setWordWrap(true);
}

}  // namespace mirea
