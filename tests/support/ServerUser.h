#pragma once

#include <QByteArray>

#include <optional>

#include "platform/Record.h"
#include "support/DevServer.h"

namespace mirea {

/// Someone who calls the development server's scripts without the app: to test them, or to prepare what the app finds.
class ServerUser {
public:
    /// Has the server issue a new identity, unless one is given.
    explicit ServerUser(const DevServer& server, const QString& uuid = {});

    const QString& uuid() const { return _uuid; }

    /// The parsed answer of a script, such as "my_search.php", to `fields` and this user's `uuid`.
    Value post(const QString& script, const Record& fields = {}) const;
    /// The same for a script that answers a list of records. Throws when it answers anything else.
    Records list(const QString& script, const Record& fields = {}) const;
    /// Applies for a unit without a viewing, with `changes` made to a valid form. Gives the answer.
    Value apply(const QString& unitId, const Record& changes = {}) const;
    Value cancel(const QString& unitId) const;

    /// The file at `url`; none when it cannot be had.
    static std::optional<QByteArray> fetch(const QString& url);

private:
    QString _baseUrl;
    QString _uuid;
};

}  // namespace mirea
