#pragma once

#include <QObject>

#include <functional>

namespace mirea {

/// Calls a function for a signal of a leaf, which can be connected only by its name. As a member of the control that
/// listens, it falls silent before the leaf dies.
class SignalRelay : public QObject {
    Q_OBJECT

public:
    /// `signal` is written SIGNAL(name()).
    SignalRelay(const QObject& sender, const char* signal, std::function<void()> handler);

private:
    Q_SLOT void relay();

    std::function<void()> _handler;
};

}  // namespace mirea
