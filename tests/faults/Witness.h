#pragma once

#include "faults/Fault.h"
#include "support/app/AppDriver.h"

namespace mirea {

/// Watches a launched app and its requests, and fails the test at anything that must never happen, whatever the user,
/// the device and the server do.
class Witness : public QObject {
public:
    explicit Witness(AppDriver& app);

    /// Has the server reply so from now on. `isSuccess`: whether the app may take that reply for one.
    void script(const QString& script, const Reply& reply, bool isSuccess);
    /// To be called just before each press.
    void notePress(QPointF point);
    /// Looks at what has happened since the last call.
    void check();

    /// How often each screen was shown.
    const std::map<std::string, int>& visits() const { return _visits; }
    int applicationRequests() const { return _applicationRequests; }
    int pressesOfSend() const { return _pressesOfSend; }

private:
    void readRequests();
    void onScreenChange();

    AppDriver& _app;
    const QString _identity;
    std::map<QString, bool> _fails;
    /// The script of the latest registration or application, until a done screen follows, unless it was made to fail.
    QString _succeeded;
    std::map<std::string, int> _visits;
    int _applicationRequests = 0;
    int _pressesOfSend = 0;
};

}  // namespace mirea
