#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "api/Database.h"

namespace mirea::server {

/// The scripts under app_module2/, over the database in which they keep what users send.
class Api {
public:
    explicit Api(const std::string& databasePath);

    /// The JSON answer of `script` to a form-encoded body; none when there is no such script. A request that is
    /// turned down is answered with an "error" text and changes nothing.
    std::optional<std::string> answer(std::string_view script, std::string_view body, const std::string& baseUrl);

private:
    Database _database;
};

}  // namespace mirea::server
