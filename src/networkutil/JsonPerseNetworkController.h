#pragma once

#include "networkutil/RecordListReader.h"
#include "platform/Singleton.h"

namespace mirea {

/// The reader that the screens share.
class JsonPerseNetworkController : public RecordListReader, public Singleton<JsonPerseNetworkController> {
public:
    explicit JsonPerseNetworkController(SingletonEnforcer /*token*/) {}
};

}  // namespace mirea
