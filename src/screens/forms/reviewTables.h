#pragma once

#include "platform/Record.h"
#include "screens/forms/FormTable.h"

// What the reviews show of an application and of the personal information, each for a general user and for an agent.

namespace mirea::form {

Table generalApplicationReview(const Record& application, const Record& unit);
Table agentApplicationReview(const Record& application, const Record& unit);

Table personalInfoReview(const Record& info);
Table agentInfoReview(const Record& info);

/// An agent's registration, as an application carries it.
Table registeredAgentRows(const Record& agent);

}  // namespace mirea::form
