#pragma once

#include "networkutil/RecordListReader.h"
#include "platform/Singleton.h"

namespace mirea {

/// The reader of the notification's detail screen, which may open while another screen's request runs.
class PushDetailJsonPerseNetworkController : public RecordListReader,
                                             public Singleton<PushDetailJsonPerseNetworkController> {
public:
    explicit PushDetailJsonPerseNetworkController(SingletonEnforcer /*token*/) {}
};

}  // namespace mirea
