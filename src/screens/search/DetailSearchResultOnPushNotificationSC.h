#pragma once

#include "networkutil/PushDetailJsonPerseNetworkController.h"
#include "screens/ServerExchange.h"
#include "screens/search/AbstractDetailSC.h"

namespace mirea {

/// The detail of the unit that an opened notification names, which it asks the server for.
class DetailSearchResultOnPushNotificationSC : public AbstractDetailSC {
protected:
    void initialize() override;

private:
    void onJsonParseComplete(const Answer& answer);

    ServerExchange _exchange{*this, PushDetailJsonPerseNetworkController::getInstance()};
};

}  // namespace mirea
