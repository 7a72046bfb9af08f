#pragma once

#include "screens/AbstractSC.h"
#include "screens/ServerExchange.h"
#include "screens/widgets/DoubleTapGuard.h"

namespace mirea {

/// The base of the three forms that lead to a review. A first showing loads what the form needs from the server. On the
/// way back from the review the form is built at once, from the shared state.
class AbstractFormSC : public AbstractSC {
protected:
    void initialize() override;
    void implementsFooterElements() override;
    void button_triggerdHandeler(const Event& event) override;

    /// Fills the shared state from the server, and then calls `allDataLoaded`. A load that fails leaves no form.
    virtual void load() = 0;
    void allDataLoaded();
    virtual void buildForm() = 0;
    /// What the confirm button does once there is a form.
    virtual void confirm() = 0;

    ServerExchange _exchange{*this};

private:
    bool _isBuilt = false;
    DoubleTapGuard _doubleTapGuard;
};

}  // namespace mirea
