#pragma once

#include "screens/search/AbstractUnitListSC.h"

namespace mirea {

/// The units whose details the user has opened, as they stand now. They keep the server's order until they are sorted.
class CheckHistorySC : public AbstractUnitListSC {
protected:
    void initialize() override;
    std::string_view detailEvent(const ArticleRecord& unit) const override;

private:
    void onJsonParseComplete(const Answer& answer);
};

}  // namespace mirea
