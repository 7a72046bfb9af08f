#pragma once

#include "screens/search/DetailSearchResultSC.h"

namespace mirea {

/// The detail of a unit that the user has applied for already, and so without the apply button.
class DetailOfTrialApplicationSC : public DetailSearchResultSC {
protected:
    void implementsFooterElements() override {
        DetailSearchResultSC::implementsFooterElements();
        removeRightButton();
    }
};

}  // namespace mirea
