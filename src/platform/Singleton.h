#pragma once

#include "platform/keptForTheRun.h"

namespace mirea {

/// The base of a class that exists once. Its constructor takes a SingletonEnforcer, which no other code can make.
template <class T>
class Singleton {
public:
    /// Makes the instance on the first call.
    static T& getInstance() {
        static T& instance = keptForTheRun<T>(SingletonEnforcer());
        return instance;
    }

protected:
    class SingletonEnforcer {
        friend Singleton;
        explicit SingletonEnforcer() = default;
    };
};

}  // namespace mirea
