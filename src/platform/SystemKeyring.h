#pragma once

#include "platform/Keyring.h"

namespace mirea {

/// The keyring of the operating system. Each operation waits for its answer, which may take a prompt to the user.
class SystemKeyring : public Keyring {
public:
    std::optional<QByteArray> read(const QString& name) override;
    void write(const QString& name, const QByteArray& secret) override;
};

}  // namespace mirea
