#pragma once

#include "kit/controls/ToggleButton.h"
#include "kit/controls/ToggleGroup.h"

namespace mirea {

/// One of several choices. A tap chooses it; a second tap clears it only in a group that requires no choice.
class Radio : public ToggleButton {
public:
    using ToggleButton::ToggleButton;
    /// Joins `group` as its last item.
    Radio(QString label, ToggleGroup& group);

protected:
    std::type_index styleKind() const override { return typeid(Radio); }
    void toggle() override;

private:
    friend class ToggleGroup;

    QPointer<ToggleGroup> _group;
};

}  // namespace mirea
