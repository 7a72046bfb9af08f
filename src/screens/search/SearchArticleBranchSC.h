#pragma once

#include "screens/AbstractSC.h"

namespace mirea {

/// Where the user chooses how to search: by the registered condition, in one of six ways, or in the browsing history.
class SearchArticleBranchSC : public AbstractSC {
protected:
    void initialize() override;
    void implementsHeaderElements() override;
    void implementsFooterElements() override;
    void button_triggerdHandeler(const Event& event) override;
};

}  // namespace mirea
