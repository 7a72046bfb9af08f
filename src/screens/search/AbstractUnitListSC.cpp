/*
 * Shows a list of units and keeps its header in step with it. `_receivedUnits` holds the full set,
 * while the list holds what is left after refining, in the order last applied. Sorting rearranges
 * what is shown; refining starts over from the full set and then sorts. The header must be built
 * before `showUnits` runs, because the count is written into its label.
 */
#include "screens/search/AbstractUnitListSC.h"

#include "screens/search/refineUnits.h"
#include "screens/widgets/IconLegend.h"
#include "utils/sortUnits.h"

namespace mirea {

void AbstractUnitListSC::initialize() {
    AbstractSC::initialize();
    setVerticalScrollPolicy(ScrollPolicy::Off);
    removeTopPadding();
}

void AbstractUnitListSC::implementsHeaderElements() {
    AbstractSC::implementsHeaderElements();
    header().setVerticalAlign(Align::Start);
    header().setPadding({.top = 20, .right = 20, .bottom = 30, .left = 20});
    _utilLabelInHeaderLeftItems = &_headerLeftItems->add<Label>("custom_panel_screen_header_small_title");
    _utilLabelInHeaderLeftItems->setPadding({.top = 20});
    addSortPicker();
    addRefinePanel();
}

// The entries follow UNIT_ORDERS one to one, so the picker's selected index is also the index of
// the order to sort by.
void AbstractUnitListSC::addSortPicker() {
    Records entries;
    for (const UnitOrder& order : UNIT_ORDERS) {
        entries.push_back({{"text", order.text}});
    }
    _pickerlistInHeaderRightItems = &_headerRightItems->add<PickerList>("sort_picker_list", std::move(entries));
    _pickerlistInHeaderRightItems->setLabelField("text");
    _pickerlistInHeaderRightItems->onChange(this, &AbstractUnitListSC::onPickerChange);
}

void AbstractUnitListSC::addRefinePanel() {
    auto& slot = _headerCenterItems->add<LayoutGroup>(VerticalLayout{.align = Align::Stretch, .padding = {.top = 75}});
    slot.setPercentWidth(100);
    auto& panel = slot.add<LayoutGroup>();
    panel.setBackgroundSkin(Skin::solid(Qt::white));
    panel.setPadding(20);

    auto& boxes = panel.add<LayoutGroup>(VerticalLayout{.gap = 10});
    for (const RefineBox& box : REFINE_BOXES) {
        // The checks are stored in the order of REFINE_BOXES; `dataFiltering` relies on equal
        // indexes to get from a tick to its box.
        _checks.push_back(&boxes.add<Check>("custom_check", box.label));
    }
    _refineBtn = &addButton(panel, "refine_button");
    _refineBtn->setAnchors({.top = 0, .right = 0});
}

void AbstractUnitListSC::implementsFooterElements() {
    AbstractSC::implementsFooterElements();
    useRightButton("custom_icon_exp_botton");
}

void AbstractUnitListSC::button_triggerdHandeler(const Event& event) {
    if (event.target == _refineBtn) dataFiltering();
    if (event.target == _utilBtnFooterRightItems) IconLegend::show(*this);
    AbstractSC::button_triggerdHandeler(event);
}

// The picker's order is not applied here, so the units appear as passed until the user sorts or
// refines. Each call adds another list, so one call per screen is expected.
void AbstractUnitListSC::showUnits(std::string_view listStyleName, Records units) {
    _receivedUnits = std::move(units);
    _list = &add<List>(listStyleName, _receivedUnits);
    _list->setFixedHeight(540);
    _list->onChange(this, &AbstractUnitListSC::onListChangeHandler);
    changeArticleLength();
}

void AbstractUnitListSC::onPickerChange() {
    // Sorts the units on show, not the received ones, so a refinement survives. The number of
    // units stays the same and the count needs no update.
    if (_list) showSorted(_list->dataProvider());
}

// Ticks take effect only when the refine button is pressed. If 10 units came and 4 are shown,
// removing a tick and pressing again filters all 10, so hidden units can return.
void AbstractUnitListSC::dataFiltering() {
    if (!_list) return;
    std::vector<RefineBox> ticked;
    for (std::size_t i = 0; i < _checks.size(); ++i) {
        if (_checks[i]->isSelected()) ticked.push_back(REFINE_BOXES[i]);
    }
    showSorted(refineUnits(_receivedUnits, ticked));
    changeArticleLength();
}

// Needs the list to exist; both callers test that first.
void AbstractUnitListSC::showSorted(const Records& units) {
    _list->setDataProvider(sortUnits(units, UNIT_ORDERS[_pickerlistInHeaderRightItems->selectedIndex()]));
}

// Counts the units on show, so after refining 10 down to 4 the label says 4. At 0 the notice for
// an empty list appears.
void AbstractUnitListSC::changeArticleLength() {
    const std::size_t count = _list->dataProvider().size();
    _utilLabelInHeaderLeftItems->setText(QString::number(count) + "件が見つかりました");
    _noArticleNumLabelGroup->setShown(count == 0);
}

void AbstractUnitListSC::onListChangeHandler() {
    // A change may leave nothing selected, and then no detail is opened.
    if (const ArticleRecord* unit = _list->selectedItem()) dispatchEvent(detailEvent(*unit));
}

}  // namespace mirea
