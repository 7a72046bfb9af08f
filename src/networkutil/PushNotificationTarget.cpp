#include "networkutil/PushNotificationTarget.h"

#include "platform/Json.h"

namespace mirea {
namespace {

/// Where the delivery service puts the sender's own data, as a JSON text.
constexpr std::string_view ANDROID_DATA_KEY = "com.nifcloud.mbaas.Data";

bool isGiven(const QString& text) {
    return !text.isEmpty() && text != "undefined";
}

}  // namespace

std::optional<PushNotificationTarget> PushNotificationTarget::fromPayload(const QString& payload, bool isIos) try {
    const Value outer = parseJson(payload.toUtf8());
    const Value unit = isIos ? outer : parseJson(outer["data"][ANDROID_DATA_KEY].text().toUtf8());
    const Value& message = isIos ? outer["aps"]["alert"] : unit;
    const PushNotificationTarget target{unit["jyuto_id"].text(), message["body"].text()};
    if (!isGiven(target.jyuto_id) || !(isIos ? message.isRecord() : isGiven(target.title))) return std::nullopt;
    return target;
} catch (const JsonError&) {
    return std::nullopt;
}

}  // namespace mirea
