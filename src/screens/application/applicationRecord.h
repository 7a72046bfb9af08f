#pragma once

#include "platform/Record.h"

// An application on its way: from the form's answers to the record under review, and from that to the request.

namespace mirea {

/// The record of a general user's application.
Record setCommonModeConfirmData(const Record& answers);
/// The record of an agent's application. It takes the agent's own data over from `kept`.
Record setTraderModeConfirmData(const Record& answers, const Record& kept);

/// The fields of the request, without `uuid`.
Record adjForTrialApplicationDataSendForServer(const Record& application, const Record& unit, bool isCommonMode);

}  // namespace mirea
