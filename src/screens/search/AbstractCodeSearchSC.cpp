/*
 * Ties the lists of one code table to the shared refinement: each change in the lists rewrites it
 * through `setSearchData`.
 */
#include "screens/search/AbstractCodeSearchSC.h"

namespace mirea {

SearchRefinement AbstractCodeSearchSC::refinement() const {
    // Without lists the record stays empty, which counts as nothing chosen.
    Record fields;
    if (_lists) _lists->writeCodes(fields, _key);
    return fields;
}

void AbstractCodeSearchSC::setList(CodeLists& lists) {
    _lists = &lists;
    lists.onChange(this, &AbstractCodeSearchSC::setSearchData);
}

void AbstractCodeSearchSC::loadCountedList(const Endpoint& endpoint, const Record& fields, CodeGroups groups,
                                           std::string_view listStyleName) {
    // The groups move into the callback because the answer comes after this call has returned.
    _exchange.send(endpoint, fields, [this, groups = std::move(groups), listStyleName](const Answer& answer) {
        setList(add<CodeLists>(withCounts(groups, answer.dataArray), listStyleName));
    });
}

}  // namespace mirea
