#pragma once

#include "screens/AbstractFormSC.h"
#include "screens/forms/FormView.h"

namespace mirea {

/// The application form for the unit being viewed. The registered personal information prefills it, and decides whether
/// it is a general user's form or an agent's.
class TrialApplicationSC : public AbstractFormSC {
protected:
    void implementsHeaderElements() override;
    void load() override;
    void buildForm() override;
    void confirm() override;

private:
    // The load chain of a first showing, in its order.
    void onJsonParseComplete(const Answer& personalInfo);
    void onNairanDateJsonParseComplete(const Answer& viewingDates);
    void onCheckMyTrailApplicationJsonParseComplete(const Answer& applications);

    const Record _unit = ScreenList::forDetailSCObj.value_or(Record());
    /// The header's note to general users.
    Label* _oneUnitNote = nullptr;
    FormView* _form = nullptr;
};

}  // namespace mirea
