#pragma once

#include "screens/search/AbstractSearchSC.h"
#include "screens/widgets/ConditionControls.h"

namespace mirea {

/// The search by any mix of conditions. It never refuses: with nothing chosen it finds every unit.
class SearchFromConditionSC : public AbstractSearchSC {
public:
    SearchFromConditionSC() : AbstractSearchSC("icon_search_from_condition_btn", "条件を指定して探す") {}

protected:
    void addChoices() override;
    SearchRefinement refinement() const override { return _controls->fields(); }

private:
    ConditionControls* _controls = nullptr;
};

}  // namespace mirea
