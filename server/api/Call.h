#pragma once

#include <string>
#include <vector>

#include "Json.h"
#include "api/Database.h"
#include "api/Form.h"
#include "sample/Unit.h"

namespace mirea::server {

/// One call of a script: what the script is given, and the steps that several scripts share.
struct Call {
    Database& database;
    Form form;
    /// The server's address as the caller knows it, ending in "/".
    std::string baseUrl;

    /// The identity in the given field. Throws a Refusal when this server did not issue it.
    std::string user(std::string_view key = "uuid") const;
    /// The unit that `get_id` names. Throws a Refusal when there is none.
    const Unit& unit() const;
    /// The personal information that the user has registered.
    Form profile() const;
    /// Replaces the given members of the user's personal information.
    void updateProfile(const Json& members) const;

    Json records(const std::vector<const Unit*>& units) const;
    /// The answer of a script that has nothing to tell.
    static Json done() { return {{"result", "ok"}}; }
};

}  // namespace mirea::server
