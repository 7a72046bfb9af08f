/*
 * Assembles the form for areas, rent, floor plans, other conditions and rental kinds, and maps it
 * to a record and back. fields() and setFields() mirror each other and must agree on the keys, or
 * a condition would not return to the controls it came from. A change in one control is passed on
 * as a CHANGE of the whole form.
 */
#include "screens/widgets/ConditionControls.h"

#include "screens/widgets/AreaLists.h"
#include "screens/widgets/Section.h"

namespace mirea {

ConditionControls::ConditionControls() : LayoutGroup(VerticalLayout{.gap = 20}) {
    setPercentWidth(100);
    _areaLists = &add<Section>(QString(AreaLists::SECTION_TITLE), 20).add<AreaLists>();
    addRentPickers(add<Section>(QString("家賃"), 0));
    _floorPlansList =
        &add<Section>(QString("間取り(複数選択可)"), 0).add<CodeLists>(CodeGroups{floorPlans()}, "tilerows_list");
    // A plain list, because its rows do not share one code key: other functions turn them into
    // fields and back.
    _otherConditionList = &add<Section>(QString("その他の条件（複数選択可）"), 0)
                               .add<List>("condition_screen_tilerows_list", otherConditions());
    _otherConditionList->setSelectionMode(SelectionMode::Multiple);
    _genreList = &add<Section>(QString("賃貸種別（複数選択可）"), 0)
                      .add<CodeLists>(CodeGroups{rentKinds()}, "condition_screen_tilerows_list");

    // Must follow the creation of all the controls, since the pointers are copied into this list
    // as they stand.
    for (Control* control : std::initializer_list<Control*>{_areaLists, _rentPickers[0], _rentPickers[1],
                                                            _floorPlansList, _otherConditionList, _genreList}) {
        control->onChange(this, [this] { dispatchEvent(CHANGE); });
    }
}

void ConditionControls::addRentPickers(LayoutGroup& section) {
    auto& row = section.add<LayoutGroup>(
        HorizontalLayout{.gap = 30, .verticalAlign = Align::Center, .padding = Padding::all(20)});
    for (std::size_t i = 0; i < RENT_BOUNDS.size(); ++i) {
        // The sign goes between the pickers, so the first has none before it.
        if (i > 0) row.add<Label>("common_big_label", "〜");
        _rentPickers[i] = &row.add<PickerList>("condition_screen_custom_picker_list", RENT_BOUNDS[i].rows());
        _rentPickers[i]->setLabelField("text");
    }
}

Record ConditionControls::fields() const {
    Record fields;
    _areaLists->writeCodes(fields, "block_id");
    for (std::size_t i = 0; i < RENT_BOUNDS.size(); ++i) {
        // A rent bound is written each time, whereas the code lists leave out their key when
        // nothing is chosen. The picker must have a selected row here, because its item is
        // dereferenced.
        fields.set(RENT_BOUNDS[i].key, (*_rentPickers[i]->selectedItem())["nedan"]);
    }
    _floorPlansList->writeCodes(fields, "madori_id");
    fields.merge(otherConditionFields(_otherConditionList->selectedItems()));
    _genreList->writeCodes(fields, "kind");
    return fields;
}

void ConditionControls::setFields(const Record& fields) {
    _areaLists->setCodes(fields.text("block_id"));
    for (std::size_t i = 0; i < RENT_BOUNDS.size(); ++i) {
        // Pickers are set by position, so the stored amount is first looked up among the rows of
        // its bound.
        _rentPickers[i]->setSelectedIndex(RENT_BOUNDS[i].positionOf(fields[RENT_BOUNDS[i].key]));
    }
    _floorPlansList->setCodes(fields.text("madori_id"));
    // Takes the whole record, as these conditions are not kept under one key.
    _otherConditionList->setSelectedIndices(otherConditionPositions(fields));
    _genreList->setCodes(fields.text("kind"));
}

}  // namespace mirea
