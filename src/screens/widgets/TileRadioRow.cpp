#include "screens/widgets/TileRadioRow.h"

#include "kit/controls/Radio.h"

namespace mirea {

TileRadioRow::TileRadioRow(ToggleGroup& group, const QStringList& labels) : LayoutGroup(HorizontalLayout{.gap = 30}) {
    setPercentWidth(90);
    for (const QString& label : labels) {
        auto& radio = add<Radio>("my_page_radio", label, group);
        radio.setPercentWidth(100);
        // The row sets the width, and a long label needs all of it.
        radio.setPadding(Padding::symmetric(radio.padding().top, 10));
    }
}

}  // namespace mirea
