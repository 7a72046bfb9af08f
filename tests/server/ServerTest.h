/*
 * Gives the server tests a running server, a user and helpers to read answers.
 */
#pragma once

#include <gmock/gmock.h>

#include "support/Printers.h"
#include "support/ServerUser.h"

namespace mirea {

/// A fresh development server, and one user whom it knows.
class ServerTest : public testing::Test {
protected:
    // Sends no search key, which selects every unit.
    Records allUnits() const { return user.list("data_output_test.php"); }

    static QStringList column(const Records& records, std::string_view key) {
        QStringList texts;
        for (const Record& record : records)
            texts << record.text(key);
        return texts;
    }

    // An empty `error` counts as neither refused nor accepted.
    static bool refused(const Value& answer) { return !answer["error"].text().isEmpty(); }
    static bool accepted(const Value& answer) { return answer["error"].isAbsent(); }

    // Must stay above `user`, which is built from it and destroyed before it.
    DevServer server;
    ServerUser user{server};
};

}  // namespace mirea
