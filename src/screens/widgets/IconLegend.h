#pragma once

#include "kit/controls/LayoutGroup.h"

namespace mirea {

/// The picture that explains the rows' icons, over the whole stage. A tap anywhere closes it.
class IconLegend : public LayoutGroup {
public:
    IconLegend();

    /// Opens the legend, which does not outlive `screen`.
    static void show(Control& screen);
};

}  // namespace mirea
