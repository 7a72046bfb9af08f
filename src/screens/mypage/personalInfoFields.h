#pragma once

#include "platform/Record.h"

namespace mirea {

/// The fields that register the personal information of a general user or of an agent, without `uuid`.
Record adjForDataSendForServer(const Record& info, bool isCommonMode);

}  // namespace mirea
