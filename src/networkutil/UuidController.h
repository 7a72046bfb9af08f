#pragma once

#include "networkutil/AbstractGateController.h"
#include "platform/Singleton.h"

namespace mirea {

/// Asks the server for the device's identity and stores it. The rest of the app reads it here.
class UuidController : public AbstractGateController, public Singleton<UuidController> {
public:
    /// Both carry the answer's text under "callback".
    static constexpr std::string_view UUID_PARSE_SUCCESS = "uuid_parse_success";
    static constexpr std::string_view UUID_PARSE_ERROR = "uuid_parse_error";

    explicit UuidController(SingletonEnforcer /*token*/) {}

    /// The stored identity in lower-case hexadecimal, or "".
    static QString uuid();

private:
    void checkAndSetLocalData() override { _urlVars.set("uu_id", "getUUID"); }
    void readAnswer() override;
    void reportUnreadable(const Record& data) override { failWith(UUID_PARSE_ERROR, data); }
};

}  // namespace mirea
