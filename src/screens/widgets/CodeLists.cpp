/*
 * Builds one multi-select list for each code group and converts between the selected rows and a
 * comma-separated string of codes. Lists and groups run in parallel: the same index must mean the
 * same group in both, for reading and for setting.
 */
#include "screens/widgets/CodeLists.h"

#include "kit/controls/Label.h"

namespace mirea {

CodeLists::CodeLists(CodeGroups groups, std::string_view listStyleName)
    : LayoutGroup(VerticalLayout{.gap = 20, .align = Align::Center}), _groups(std::move(groups)) {
    setPercentWidth(100);
    // Goes over the member, because the parameter has been moved from.
    for (const CodeGroup& group : _groups) {
        auto& block = add<LayoutGroup>(VerticalLayout{.align = Align::Center});
        block.setPercentWidth(100);
        if (!group.heading.isEmpty()) block.add<Label>("separate_from_list_header", group.heading);
        auto& list = block.add<List>(listStyleName, group.rows);
        list.setSelectionMode(SelectionMode::Multiple);
        list.onChange(this, [this] { dispatchEvent(CHANGE); });
        _lists.push_back(&list);
    }
}

void CodeLists::writeCodes(Record& record, std::string_view key) const {
    QStringList codes;
    for (std::size_t i = 0; i < _lists.size(); ++i) {
        for (const Record& row : _lists[i]->selectedItems()) {
            codes << row.text(_groups[i].codeKey);
        }
    }
    // Rows with the codes "3" and "7" give "3,7".
    if (!codes.isEmpty()) record.set(key, codes.join(','));
}

void CodeLists::setCodes(const QString& codes) {
    for (std::size_t i = 0; i < _lists.size(); ++i) {
        // Each list is handed the whole string, and its group works out which rows that concerns.
        _lists[i]->setSelectedIndices(_groups[i].positionsOf(codes));
    }
}

}  // namespace mirea
