/*
 * Holds the unit and the application for the length of one review.
 */
#pragma once

#include "screens/AbstractConfirmSC.h"

namespace mirea {

/// Shows an application for review, and files it.
class TrialApplicationConfirmSC : public AbstractConfirmSC {
public:
    TrialApplicationConfirmSC() : AbstractConfirmSC(ScreenList::SHOW_THANKS) {}

protected:
    void initialize() override;
    void implementsHeaderElements() override;
    Request request() const override;

private:
    // Both records are copied at construction, so later changes in ScreenList do not reach this
    // review. They are empty if nothing was stored.
    const Record _unit = ScreenList::forDetailSCObj.value_or(Record());
    const Record _application = ScreenList::forTrialApplicationObj.value_or(Record());
};

}  // namespace mirea
