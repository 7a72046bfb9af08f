#include "networkutil/UuidCheckAbnormalityController.h"

namespace mirea {

void UuidCheckAbnormalityController::readAnswer() {
    parseJson(firstObject(), [this](std::string_view key, const Value& /*value*/) {
        if (key == "OK") dispatchEvent(UUID_NORMAL);
        if (key == "error") dispatchEvent(UUID_ABNORMAL);
    });
}

}  // namespace mirea
