#pragma once

#include <optional>

#include "platform/Record.h"

namespace mirea {

/// The unit that a notification names, and the notification's text.
struct PushNotificationTarget {
    /// Reads a payload in the form of iOS or of Android. Gives nothing for one that names no unit or cannot be read.
    static std::optional<PushNotificationTarget> fromPayload(const QString& payload, bool isIos);

    bool operator==(const PushNotificationTarget&) const = default;

    QString jyuto_id;
    QString title;
};

}  // namespace mirea
