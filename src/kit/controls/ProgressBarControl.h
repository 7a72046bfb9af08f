#pragma once

#include "kit/controls/Image.h"
#include "kit/controls/RangeBar.h"
#include "kit/style/PerState.h"

namespace mirea {

/// A bar that is filled as far as its value.
class ProgressBarControl : public RangeBar {
public:
    using RangeBar::RangeBar;

    void setSkins(const PerState<Skin>& backgrounds, const PerState<Skin>& fills);

protected:
    std::type_index styleKind() const override { return typeid(ProgressBarControl); }
    void commit() override;
    void layOut() override;

private:
    PerState<Skin> _backgrounds;
    PerState<Skin> _fills;
    Image& _fill = addPart<Image>();
};

}  // namespace mirea
