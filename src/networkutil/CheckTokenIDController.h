#pragma once

#include "networkutil/AbstractGateController.h"
#include "platform/Singleton.h"

namespace mirea {

/// The last step of the push chain: has the server check the token that it has saved.
class CheckTokenIDController : public AbstractGateController, public Singleton<CheckTokenIDController> {
public:
    explicit CheckTokenIDController(SingletonEnforcer token);

    void onIsMireaServerRegistOk();

    /// The server has confirmed the token in this run.
    bool isTokenIDChecked = false;

private:
    void checkAndSetLocalData() override {}
    void readAnswer() override;
    void reportUnreadable(const Record& data) override;
};

}  // namespace mirea
