#pragma once

#include "screens/AbstractSC.h"

namespace mirea {

/// The user's own page: the way to their applications, their personal information and their search condition.
class MyPageSC : public AbstractSC {
protected:
    void initialize() override;
    void implementsHeaderElements() override;
    void implementsFooterElements() override;
};

}  // namespace mirea
