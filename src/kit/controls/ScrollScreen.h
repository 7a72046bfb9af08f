#pragma once

#include "kit/controls/ScrollContainer.h"

namespace mirea {

/// A screen without header and footer whose content scrolls.
class ScrollScreen : public ScrollContainer {
public:
    using ScrollContainer::ScrollContainer;

protected:
    std::type_index styleKind() const override { return typeid(ScrollScreen); }
};

}  // namespace mirea
