#pragma once

#include "networkutil/AbstractGateController.h"
#include "platform/Singleton.h"

namespace mirea {

/// Fetches the server's lists of accepted app versions, or its maintenance message.
class CheckAppVersionController : public AbstractGateController, public Singleton<CheckAppVersionController> {
public:
    /// Carries the parsed answer.
    static constexpr std::string_view APP_VERSION_REQUIREMENT_OK = "app_version_requirement_ok";
    /// These two carry the answer's text under "callback".
    static constexpr std::string_view APP_VERSION_REQUIREMENT_FAIL_FOR_FREE_MESSAGE =
        "app_version_requirement_fail_for_free_message";
    static constexpr std::string_view APP_VERSON_PARSE_ERROR = "app_version_parse_error";

    explicit CheckAppVersionController(SingletonEnforcer /*token*/) {}

private:
    void checkAndSetLocalData() override {}
    void readAnswer() override;
    void reportUnreadable(const Record& data) override { failWith(APP_VERSON_PARSE_ERROR, data); }
};

}  // namespace mirea
