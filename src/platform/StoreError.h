#pragma once

#include <QString>

#include <stdexcept>

namespace mirea {

/// The stored data cannot be read or written. Nothing has been changed; the message is one line for the user.
struct StoreError : std::runtime_error {
    explicit StoreError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

/// The keyring cannot be asked just now: it is locked, or it refused, or it has gone.
struct KeyringUnreachable : StoreError {
    explicit KeyringUnreachable(const QString& reason)
        : StoreError("The system keyring, which holds the key to this app's data, cannot be reached (" +
                     reason.simplified() + "). The data is untouched: unlock the keyring and start again.") {}
};

/// The system has no keyring at all, so a new key can only be kept in a file.
struct KeyringMissing : KeyringUnreachable {
    using KeyringUnreachable::KeyringUnreachable;
};

}  // namespace mirea
