#pragma once

#include <QStringList>

#include "platform/Record.h"

// The checks of the forms' answers. Each gives the messages to show, and none for answers that may be reviewed.

namespace mirea::form {

/// An application for `unit`, by a general user and by an agent.
QStringList checkCommonInputData(const Record& answers, const Record& unit);
QStringList checkTraderInputData(const Record& answers, const Record& unit);

/// The personal information of a general user and of an agent. Everything in it may be left empty.
QStringList checkCommonModeInputData(const Record& answers);
QStringList checkTraderModeInputData(const Record& answers);

}  // namespace mirea::form
