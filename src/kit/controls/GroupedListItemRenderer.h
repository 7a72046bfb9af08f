#pragma once

#include "kit/controls/ListItemRenderer.h"

namespace mirea {

/// The standard row of a grouped list.
class GroupedListItemRenderer : public ListItemRenderer {
protected:
    std::type_index styleKind() const override { return typeid(GroupedListItemRenderer); }
};

}  // namespace mirea
