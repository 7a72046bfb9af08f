/*
 * Keeps secrets in a map and imitates the ways a real keyring fails. A missing keyring takes
 * precedence over a locked one.
 */
#pragma once

#include <QMap>

#include "platform/Keyring.h"

namespace mirea {

/// A keyring in memory, which a test can lock or take away.
struct FakeKeyring : Keyring {
    std::optional<QByteArray> read(const QString& name) override {
        if (isMissing) throw KeyringMissing("none");
        // Some keyrings hide that they are locked, so a reader cannot tell this from a secret that
        // was never stored. Writing still throws.
        if (isLocked && seemsEmptyWhenLocked) return std::nullopt;
        if (isLocked) throw KeyringUnreachable("locked");
        return secrets.contains(name) ? std::optional(secrets[name]) : std::nullopt;
    }
    void write(const QString& name, const QByteArray& secret) override {
        if (isMissing) throw KeyringMissing("none");
        if (isLocked) throw KeyringUnreachable("locked");
        secrets[name] = secret;
    }

    bool isMissing = false;
    bool isLocked = false;
    bool seemsEmptyWhenLocked = false;
    QMap<QString, QByteArray> secrets;
};

}  // namespace mirea
