#pragma once

#include "kit/controls/LayoutGroup.h"
#include "kit/controls/List.h"
#include "networkutil/CodeGroup.h"

namespace mirea {

/// One multi-select list for each group of a code table, each under its heading. It raises CHANGE when any of them
/// does.
class CodeLists : public LayoutGroup {
public:
    CodeLists(CodeGroups groups, std::string_view listStyleName);

    /// Chooses those of the codes that a row has, in their order.
    void setCodes(const QString& codes);
    /// Puts the chosen codes into `record`, unless there are none: list after list, and within a list in the order of
    /// selection.
    void writeCodes(Record& record, std::string_view key) const;

private:
    CodeGroups _groups;
    /// One for each group.
    std::vector<List*> _lists;
};

}  // namespace mirea
