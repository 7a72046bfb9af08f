#pragma once

#include <QtGlobal>

#include <exception>

namespace mirea {

/// Runs `work` where Qt's event loop calls into our code, which no exception may cross.
template <class Work>
void guarded(const Work& work) noexcept {
    try {
        work();
    } catch (const std::exception& error) {
        qCritical("Unhandled error: %s", error.what());
    }
}

}  // namespace mirea
