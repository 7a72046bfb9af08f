#pragma once

#include <QString>

#include <stdexcept>

namespace mirea {

/// The stored data cannot be read or written. Nothing has been changed; the message is one line for the user.
struct StoreError : std::runtime_error {
    explicit StoreError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

/// The keyring cannot be asked just now: there is none, or it is locked.
struct KeyringUnreachable : StoreError {
    explicit KeyringUnreachable(const QString& reason)
        : StoreError("The system keyring, which holds the key to this app's data, cannot be reached (" +
                     reason.simplified() + "). The data is untouched: unlock the keyring and start again.") {}
};

}  // namespace mirea
