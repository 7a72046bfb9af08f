#pragma once

#include "screens/AbstractSC.h"
#include "screens/ServerExchange.h"
#include "screens/forms/FormView.h"

namespace mirea {

/// The application form for the unit being viewed. The registered personal information prefills it, and decides whether
/// it is a general user's form or an agent's.
class TrialApplicationSC : public AbstractSC {
protected:
    void initialize() override;
    void implementsHeaderElements() override;
    void implementsFooterElements() override;
    void button_triggerdHandeler(const Event& event) override;

private:
    // The load chain of a first showing, in its order.
    void onJsonParseComplete(const Answer& personalInfo);
    void onNairanDateJsonParseComplete(const Answer& viewingDates);
    void checkUserTrialApplicaiton(const Answer& applications);

    void buildForm();
    void confirm();

    const Record _unit = ScreenList::forDetailSCObj.value_or(Record());
    ServerExchange _exchange{*this};
    /// The header's note to general users.
    Label* _oneUnitNote = nullptr;
    /// Null until the load chain has come through.
    FormView* _form = nullptr;
};

}  // namespace mirea
