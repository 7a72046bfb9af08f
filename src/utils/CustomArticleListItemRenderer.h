#pragma once

#include "utils/UnitRow.h"

namespace mirea {

/// The row of a list of units. A tap hands its unit on and then selects it, so that whoever hears of the selection
/// finds the unit in place.
class CustomArticleListItemRenderer : public UnitRow {
public:
    /// "up", "down" while it is pressed, or "hover" after a tap. The theme has one look for all three.
    std::string_view currentState() const { return _currentState; }

protected:
    void touchHandler(const Touch& touch) override;
    /// Whether a tap selects the row.
    virtual bool canOpen() const { return true; }

private:
    std::string_view _currentState = "up";
};

}  // namespace mirea
