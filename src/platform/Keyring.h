#pragma once

#include <QByteArray>

#include <optional>

#include "platform/StoreError.h"

namespace mirea {

/// A safe place for secrets, outside the data folder. Both operations throw KeyringMissing where the system has no
/// keyring, and KeyringUnreachable where it has one that cannot be asked just now.
class Keyring {
public:
    virtual ~Keyring() = default;

    /// Gives nothing when the keyring answers that it holds no such secret.
    virtual std::optional<QByteArray> read(const QString& name) = 0;
    virtual void write(const QString& name, const QByteArray& secret) = 0;
};

}  // namespace mirea
