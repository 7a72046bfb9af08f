#include "theme/builtInFile.h"

#include <QResource>

// The macro only works outside any namespace.
static void linkBuiltInFiles() {
    Q_INIT_RESOURCE(builtin);
}

namespace mirea {

QByteArray builtInFile(const QString& name) {
    linkBuiltInFiles();
    const QResource resource(":/" + name);
    return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size());
}

}  // namespace mirea
