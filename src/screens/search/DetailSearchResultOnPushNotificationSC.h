#pragma once

#include "screens/AbstractSC.h"

namespace mirea {

class DetailSearchResultOnPushNotificationSC : public AbstractSC {};

}  // namespace mirea
