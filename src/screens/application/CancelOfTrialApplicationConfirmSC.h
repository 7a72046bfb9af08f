#pragma once

#include "screens/AbstractSC.h"
#include "screens/ServerExchange.h"
#include "screens/widgets/DoubleTapGuard.h"

namespace mirea {

/// Shows an application once more, and sends the request to cancel it.
class CancelOfTrialApplicationConfirmSC : public AbstractSC {
protected:
    void initialize() override;
    void implementsHeaderElements() override;
    void implementsFooterElements() override;
    void button_triggerdHandeler(const Event& event) override;

private:
    void sendCancellation();

    ServerExchange _exchange{*this};
    Button* _cancelBtn = nullptr;
    DoubleTapGuard _doubleTapGuard;
};

}  // namespace mirea
