#pragma once

#include "screens/search/AbstractDetailSC.h"

namespace mirea {

/// The detail of the unit that the user chose in a list or among the recommended ones.
class DetailSearchResultSC : public AbstractDetailSC {
protected:
    void initialize() override;
};

}  // namespace mirea
