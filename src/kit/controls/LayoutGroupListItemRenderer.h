#pragma once

#include "kit/controls/ItemRenderer.h"
#include "kit/controls/LayoutGroup.h"

namespace mirea {

/// The base of a row that lays out its own parts. It takes touches and raises TRIGGERED for a tap, which does not
/// select it: the row decides that itself.
class LayoutGroupListItemRenderer : public LayoutGroup, public ItemRenderer {
public:
    explicit LayoutGroupListItemRenderer(const Layout& layout = AnchorLayout{});

    bool isSelected() const;
    /// Selects the row in its list, which raises CHANGE.
    void setSelected(bool selected);

protected:
    /// Fills every part from `record()`. Runs once for each new record, before the row is measured.
    virtual void commitData() = 0;

    std::type_index styleKind() const override { return typeid(LayoutGroupListItemRenderer); }
    void commit() override;
    void recordChanged() override;

private:
    bool _isDataStale = true;
};

}  // namespace mirea
