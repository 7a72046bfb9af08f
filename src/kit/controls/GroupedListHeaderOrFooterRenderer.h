#pragma once

#include "kit/controls/ItemRenderer.h"
#include "kit/controls/Label.h"

namespace mirea {

/// The band above or below a group of a grouped list.
class GroupedListHeaderOrFooterRenderer : public Label, public ItemRenderer {
public:
    /// The key of the band's text in its record.
    static constexpr std::string_view CONTENT_FIELD = "content";

    GroupedListHeaderOrFooterRenderer() { setWordWrap(true); }

protected:
    std::type_index styleKind() const override { return typeid(GroupedListHeaderOrFooterRenderer); }
    void recordChanged() override { setText(record() ? record()->text(CONTENT_FIELD) : QString()); }
};

}  // namespace mirea
