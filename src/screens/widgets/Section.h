#pragma once

#include "kit/controls/Label.h"
#include "kit/controls/LayoutGroup.h"

namespace mirea {

/// A part of a search form: a column as wide as the screen that opens with its title on a bar.
class Section : public LayoutGroup {
public:
    Section(const QString& title, qreal gap, std::string_view titleStyleName = "separate_from_list_header_2")
        : LayoutGroup(VerticalLayout{.gap = gap, .align = Align::Center}) {
        setPercentWidth(100);
        add<Label>(titleStyleName, title);
    }
};

}  // namespace mirea
