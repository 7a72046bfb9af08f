#pragma once

#include "kit/controls/LayoutGroup.h"
#include "kit/controls/ToggleGroup.h"

namespace mirea {

/// Radios drawn as tiles of equal width, in a row 90 % as wide as its parent.
class TileRadioRow : public LayoutGroup {
public:
    TileRadioRow(ToggleGroup& group, const QStringList& labels);
};

}  // namespace mirea
