/*
 * Builds controls from a form table in one pass and collects, on the way, the functions that read
 * them back. The constructor walks the blocks, buildAll() picks the build() overload for each
 * element, and each control with an answer adds an entry to _readers. answers() runs these entries
 * in the order of the table. Radio groups are shared through _toggleGroups, so a Choice must be
 * built before the controls that depend on it.
 */
#include "screens/forms/FormView.h"

#include "kit/controls/Check.h"
#include "kit/controls/PickerList.h"
#include "kit/controls/Radio.h"
#include "kit/controls/TextInput.h"
#include "kit/display/Stage.h"
#include "screens/forms/NotesField.h"

namespace mirea {
namespace {

constexpr qreal SPACING = 30;
constexpr qreal MULTILINE_HEIGHT = 100;

}  // namespace

FormView::FormView(const form::Table& table, const Record& record)
    : LayoutGroup(VerticalLayout{.align = Align::Stretch}), _noteLabel(add<Label>("common_label_alert")) {
    setPercentWidth(90);
    _noteLabel.setPadding(Padding{.bottom = SPACING});
    _noteLabel.setShown(false);
    for (const form::Block& block : table) {
        const bool isRuled = block.end == form::End::Rule;
        // The first block is recognised by its address, which works because the loop takes
        // references. With the default values it gets 0 above and 30 below, before its rule, and
        // the next block gets 30 above.
        const Padding padding{.top = &block == &table.front() ? 0 : block.spaceAbove, .bottom = isRuled ? SPACING : 0};
        buildAll(add<LayoutGroup>(VerticalLayout{.gap = block.gap, .align = Align::Stretch, .padding = padding}),
                 block.elements, record);
        // One pixel in size, and drawn out to the width of the column by Align::Stretch.
        if (isRuled) add<Image>(Skin::solid(Qt::black, {1, 1}));
    }
}

Record FormView::answers() const {
    // Must come before the readers run, or text still being composed would be missing from the
    // answers.
    Stage::current().interruptInput();
    Record answers;
    for (const auto& [key, read] : _readers) {
        answers.set(key, read());
    }
    return answers;
}

void FormView::showMessages(const QStringList& messages) {
    _noteLabel.setText(messages.join('\n'));
    _noteLabel.setShown(true);
    // Goes through all the owners and scrolls each one that is a Scroller, so the view needs no
    // pointer to its screen.
    for (Control* holder = owner(); holder; holder = holder->owner()) {
        if (auto* screen = dynamic_cast<Scroller*>(holder)) screen->scrollToPosition({0, 0}, 500ms);
    }
}

template <class Elements>
void FormView::buildAll(LayoutGroup& block, const Elements& elements, const Record& record) {
    for (const auto& element : elements) {
        // The visitor is generic because a Row's cells are a narrower variant than a block's
        // elements.
        std::visit([&](const auto& each) { build(block, each, record); }, element);
    }
}

void FormView::build(LayoutGroup& block, const form::Text& text, const Record& /*record*/) {
    // An empty VALUE still gets its label, so a review row without an answer keeps its place.
    if (text.text.isEmpty() && text.style != form::Text::VALUE) return;
    auto& label = block.add<Label>(text.style, text.text);
    if (text.style == form::Text::HEADING) label.setPercentWidth(100);
    if (text.spaceAbove > 0) label.setPadding(Padding{.top = text.spaceAbove});
}

void FormView::build(LayoutGroup& block, const form::Input& input, const Record& record) {
    const bool isMultiline = input.kind == form::Input::Kind::Lines;
    auto& box = block.add<TextInput>(isMultiline ? "common_mulitiline_input" : "common_input", record.text(input.key));
    if (isMultiline) box.setFixedHeight(MULTILINE_HEIGHT);
    if (input.kind == form::Input::Kind::Digits) box.setRestrict("0-9");
    if (input.width) box.setFixedWidth(*input.width);
    if (input.enabledBy) makeDependent(box, *input.enabledBy, [&box] { box.setText({}); });
    // The reader refers to the control, which must stay in place as long as the view is read. The
    // key is kept as a view, so its characters must outlive the form, though the table need not.
    _readers.emplace_back(input.key, [&box] { return box.text(); });
}

void FormView::build(LayoutGroup& block, const form::Row& row, const Record& record) {
    buildAll(block.add<LayoutGroup>(HorizontalLayout{.gap = 15, .verticalAlign = Align::Center}), row.cells, record);
}

void FormView::build(LayoutGroup& block, const form::Choice& choice, const Record& record) {
    // A std::map does not move its entries, so this reference stays valid while more groups are
    // added. A second Choice with the same key would join the same group.
    ToggleGroup& group = _toggleGroups.try_emplace(choice.key, ToggleGroup::Selection::Optional).first->second;
    auto& radios = block.add<LayoutGroup>(VerticalLayout{.gap = SPACING, .padding = {.left = SPACING}});
    for (const QString& label : choice.labels) {
        radios.add<Radio>("trial_application_screen_radio", label, group);
    }
    // The starting choice is set here, so a dependent control built later finds it in its first
    // update.
    group.setSelectedLabel(record.text(choice.key));
    _readers.emplace_back(choice.key, [&group] { return group.selectedLabel(); });
}

void FormView::build(LayoutGroup& block, const form::Tick& tick, const Record& record) {
    auto& check = block.add<Check>("trial_application_screen_radio_small", tick.label);
    // Ticked only if the record holds exactly this label, which is also what the reader returns
    // for a ticked box.
    check.setSelected(record.text(tick.key) == tick.label);
    _readers.emplace_back(tick.key, [&check] { return check.isSelected() ? check.label() : QString(); });
}

void FormView::build(LayoutGroup& block, const form::Picker& picker, const Record& record) {
    Records items;
    for (const QString& item : picker.items) {
        items.push_back({{std::string(picker.key), item}});
    }
    auto& list = block.add<PickerList>(picker.style, std::move(items));
    // indexOf() gives -1 for a text that is not among the items, such as a date that is no longer
    // offered, and the list then starts without a choice.
    list.setSelectedIndex(static_cast<int>(picker.items.indexOf(record.text(picker.key))));
    makeDependent(list, picker.enabledBy, [&list] { list.setSelectedIndex(-1); });
    // The items are copied because the table may be gone by the time of reading. For index -1,
    // value() returns an empty string, so no choice reads as "".
    _readers.emplace_back(picker.key, [&list, items = picker.items] { return items.value(list.selectedIndex()); });
}

void FormView::build(LayoutGroup& block, const form::Notes& notes, const Record& record) {
    auto& field = block.add<NotesField>(record.text(notes.key));
    _readers.emplace_back(notes.key, [&field] { return field.text(); });
}

void FormView::makeDependent(Control& control, const form::Condition& condition, const std::function<void()>& clear) {
    // at() throws if no Choice with this key has been built yet.
    ToggleGroup& group = _toggleGroups.at(condition.key);
    // The label and the clearing function are captured by value, since this closure is kept by the
    // group after the call has returned.
    const auto update = [&control, &group, label = condition.label, clear] {
        const bool holds = group.selectedLabel() == label;
        control.setEnabled(holds);
        if (!holds) clear();
    };
    // Run once at the start, as no change has been reported yet. If the record holds an item for a
    // picker but its Choice has another label, the picker starts disabled at index -1 and its
    // answer is "".
    update();
    group.onChange(&control, update);
}

}  // namespace mirea
