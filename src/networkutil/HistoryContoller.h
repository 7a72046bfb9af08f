#pragma once

#include <QString>

#include "platform/Singleton.h"

namespace mirea {

/// The units whose details the user has opened: kept on the device, newest first, each once, at most twenty.
class HistoryContoller : public Singleton<HistoryContoller> {
public:
    explicit HistoryContoller(SingletonEnforcer /*token*/) {}

    /// The unit ids joined by ",".
    QString history() const;
    /// Records a unit as the newest. An empty id is not recorded.
    void setHistory(const QString& unitId);
};

}  // namespace mirea
