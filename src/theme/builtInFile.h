#pragma once

#include <QByteArray>
#include <QString>

namespace mirea {

/// A file that is built into the program. It is not copied, so only the pages that are read take memory.
QByteArray builtInFile(const QString& name);

}  // namespace mirea
