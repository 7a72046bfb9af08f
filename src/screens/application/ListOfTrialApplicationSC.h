#pragma once

#include "screens/AbstractSC.h"
#include "screens/ServerExchange.h"

namespace mirea {

/// The user's provisional applications, the cheapest first. The buttons of the rows lead on from here.
class ListOfTrialApplicationSC : public AbstractSC {
protected:
    void initialize() override;
    void implementsHeaderElements() override;
    void implementsFooterElements() override;
    void button_triggerdHandeler(const Event& event) override;

private:
    void onJsonParseComplete(const Answer& answer);

    ServerExchange _exchange{*this};
};

}  // namespace mirea
