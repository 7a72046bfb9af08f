#pragma once

#include <QCoreApplication>

#include <memory>

namespace mirea {

/// Makes a single instance that lives as long as the application object. A static one would die after Qt has.
template <class T, class... Args>
T& keptForTheRun(Args&&... args) {
    static std::unique_ptr<T> instance;
    instance = std::make_unique<T>(std::forward<Args>(args)...);
    qAddPostRoutine([] { instance.reset(); });
    return *instance;
}

}  // namespace mirea
