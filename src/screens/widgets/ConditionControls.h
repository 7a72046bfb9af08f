#pragma once

#include "kit/controls/PickerList.h"
#include "networkutil/searchCondition.h"
#include "screens/widgets/CodeLists.h"

namespace mirea {

/// The five sections of a search by conditions: areas, rent, floor plans, other conditions and rent kinds. It raises
/// CHANGE when any of their controls does.
class ConditionControls : public LayoutGroup {
public:
    ConditionControls();

    /// What is chosen, as the fields of a search. Both rent bounds are always there: null means no limit.
    Record fields() const;
    /// Chooses what the fields ask for, as far as a control can show it.
    void setFields(const Record& fields);

private:
    void addRentPickers(LayoutGroup& section);

    CodeLists* _areaLists = nullptr;
    /// One for each of RENT_BOUNDS.
    std::array<PickerList*, RENT_BOUNDS.size()> _rentPickers{};
    CodeLists* _floorPlansList = nullptr;
    List* _otherConditionList = nullptr;
    CodeLists* _genreList = nullptr;
};

}  // namespace mirea
