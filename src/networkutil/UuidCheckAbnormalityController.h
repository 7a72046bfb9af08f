#pragma once

#include "networkutil/UuidController.h"

namespace mirea {

/// Has the server check the stored identity.
class UuidCheckAbnormalityController : public AbstractGateController, public Singleton<UuidCheckAbnormalityController> {
public:
    static constexpr std::string_view UUID_NORMAL = "uuid_normal";
    static constexpr std::string_view UUID_ABNORMAL = "uuid_abnormal";
    /// Carries the answer's text under "callback".
    static constexpr std::string_view UUID_PARSE_ERROR = "uuid_parse_error";

    explicit UuidCheckAbnormalityController(SingletonEnforcer /*token*/) {}

    static QString uuid() { return UuidController::uuid(); }

private:
    /// The overlay stays up for the version check, which follows.
    void checkAndSetLocalData() override {}
    void hideLoadingImage() override {}
    void readAnswer() override;
    void reportUnreadable(const Record& data) override { failWith(UUID_PARSE_ERROR, data); }
};

}  // namespace mirea
