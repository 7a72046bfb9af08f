/*
 * Declares a search screen that keeps its controls as members, so that refinement() can read what
 * addChoices() created.
 */
#pragma once

#include "kit/controls/Check.h"
#include "kit/controls/ToggleGroup.h"
#include "screens/search/AbstractSearchSC.h"
#include "screens/widgets/AreaLists.h"

namespace mirea {

/// The search by housing type, remodelling and areas, in any combination.
class SearchFromHouseTypeSC : public AbstractSearchSC {
public:
    SearchFromHouseTypeSC() : AbstractSearchSC("icon_search_hosing_type_btn", "住宅タイプから探す") {}

protected:
    void addChoices() override;
    SearchRefinement refinement() const override;

private:
    // Optional, so the type can stay open.
    ToggleGroup _houseTypeChangeToggleGroup{ToggleGroup::Selection::Optional};
    // These pointers are null until addChoices() has run.
    Check* _remodelCheck = nullptr;
    Check* _renovationlCheck = nullptr;
    AreaLists* _areaLists = nullptr;
};

}  // namespace mirea
