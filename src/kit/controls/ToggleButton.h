#pragma once

#include "kit/controls/Button.h"

namespace mirea {

/// A button that is selected or not. A tap flips it; every change, also one made by code, raises CHANGE.
class ToggleButton : public Button {
public:
    using Button::Button;

    bool isSelected() const { return _isSelected; }
    void setSelected(bool selected);

protected:
    std::type_index styleKind() const override { return typeid(ToggleButton); }
    bool looksSelected() const override { return _isSelected; }
    void touchHandler(const Touch& touch) override;

    /// What a tap does.
    virtual void toggle() { setSelected(!_isSelected); }

private:
    bool _isSelected = false;
};

}  // namespace mirea
