#pragma once

#include "screens/ServerExchange.h"
#include "screens/search/AbstractSearchSC.h"
#include "screens/widgets/CodeLists.h"

namespace mirea {

/// The base of the searches whose only choice is among the rows of one code table: areas, stations or estates.
class AbstractCodeSearchSC : public AbstractSearchSC {
protected:
    /// The refinement holds the chosen codes under `key`.
    AbstractCodeSearchSC(std::string_view icon, QString title, std::string_view key)
        : AbstractSearchSC(icon, std::move(title)), _key(key) {}

    SearchRefinement refinement() const override;

    /// Makes these lists, which are on the screen, the ones that it searches by.
    void setList(CodeLists& lists);
    /// Asks the server for units, and then shows the groups with the number of units in each row.
    void loadCountedList(const Endpoint& endpoint, const Record& fields, CodeGroups groups,
                         std::string_view listStyleName);

private:
    std::string_view _key;
    /// Null until the counts have come.
    CodeLists* _lists = nullptr;
    ServerExchange _exchange{*this};
};

}  // namespace mirea
