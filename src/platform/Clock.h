#pragma once

#include <QObject>
#include <QPointer>

#include <chrono>
#include <functional>
#include <map>
#include <optional>

#include "platform/Current.h"

namespace mirea {

using namespace std::chrono_literals;
using Milliseconds = std::chrono::milliseconds;

/// The source of time for every delayed call and timer. While a clock exists it is the current one: the program makes
/// a SystemClock, a test one that it advances by hand.
class Clock : public Current<Clock> {
public:
    virtual ~Clock() = default;

    virtual Milliseconds now() const = 0;

    /// Runs `call` once after `delay`, unless `owner` has died by then.
    void delayedCall(const QObject* owner, Milliseconds delay, std::function<void()> call);
    void cancelCalls(const QObject* owner);

protected:
    /// Asks for runDueCalls() at `moment`, in place of any earlier wish.
    virtual void wakeAt(Milliseconds moment) = 0;
    void runDueCalls();
    std::optional<Milliseconds> nextCall() const;

private:
    struct Call {
        QPointer<const QObject> owner;
        std::function<void()> run;
    };

    std::multimap<Milliseconds, Call> _calls;
};

}  // namespace mirea
