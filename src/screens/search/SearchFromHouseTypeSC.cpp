/*
 * Builds a form from an optional housing type, two reform check boxes and the area lists, and
 * turns their state into a refinement. A change in any of them calls setSearchData. The refinement
 * is read from the controls afresh each time, so addChoices() must have run first.
 */
#include "screens/search/SearchFromHouseTypeSC.h"

#include "screens/widgets/Section.h"
#include "screens/widgets/TileRadioRow.h"

namespace mirea {
namespace {

constexpr const char* ESTATE_TYPE = "団地タイプ";
constexpr const char* APARTMENT_TYPE = "マンションタイプ";

}  // namespace

void SearchFromHouseTypeSC::addChoices() {
    auto& types = add<Section>(QString("希望タイプ"), 30, "separate_from_list_header");
    types.add<TileRadioRow>(_houseTypeChangeToggleGroup, QStringList{ESTATE_TYPE, APARTMENT_TYPE});
    auto& checks = types.add<LayoutGroup>(HorizontalLayout{.gap = 30});
    _remodelCheck = &checks.add<Check>("house_type_remodel_check", "リモデルタイプ");
    _renovationlCheck = &checks.add<Check>("house_type_remodel_check", "リノベーション住宅");
    _areaLists = &add<Section>(QString(AreaLists::SECTION_TITLE), 20).add<AreaLists>();

    for (EventDispatcher* choice : std::initializer_list<EventDispatcher*>{&_houseTypeChangeToggleGroup, _remodelCheck,
                                                                           _renovationlCheck, _areaLists}) {
        choice->addEventListener(CHANGE, this, &SearchFromHouseTypeSC::setSearchData);
    }
}

SearchRefinement SearchFromHouseTypeSC::refinement() const {
    Record fields;
    _areaLists->writeCodes(fields, "block_id");
    // An empty label means that no type is chosen, and the field is then left out.
    if (const QString type = _houseTypeChangeToggleGroup.selectedLabel(); !type.isEmpty()) {
        // The radios were built from the same constants, so comparing labels is exact.
        fields.set("mansion_flg", type == APARTMENT_TYPE ? "1" : "2");
    }
    QStringList reform;
    if (_remodelCheck->isSelected()) reform << "1";
    if (_renovationlCheck->isSelected()) reform << "2";
    // Both boxes ticked give "1,2", the second alone "2".
    if (!reform.isEmpty()) fields.set("reform", reform.join(','));
    return fields;
}

}  // namespace mirea
