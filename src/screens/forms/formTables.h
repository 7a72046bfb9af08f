#pragma once

#include "platform/Record.h"
#include "screens/forms/FormTable.h"

// The application form and the personal-information form, each for a general user and for an agent.

namespace mirea::form {

Table generalApplicationForm(const Record& unit, const QStringList& viewingDates);
/// Ends with what the `agent` has registered, which cannot be changed here.
Table agentApplicationForm(const Record& unit, const QStringList& viewingDates, const Record& agent);

Table personalInfoForm();
Table agentInfoForm();

}  // namespace mirea::form
