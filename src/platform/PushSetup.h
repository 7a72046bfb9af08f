#pragma once

#include <QString>

#include <string_view>
#include <vector>

namespace mirea {

/// How the app wants the push service to deliver and show its notifications.
struct PushSetup {
    struct Action {
        QString title{};
        std::string_view identifier{};
        bool opensApplication = false;
        bool isDestructive = false;
        std::string_view icon{};
    };
    struct Category {
        std::string_view identifier{};
        std::vector<Action> actions{};
    };
    struct Channel {
        std::string_view id{};
        QString name{};
    };

    /// PushService::APNS or PushService::FCM.
    std::string_view service{};
    bool sandbox = false;
    bool showsInForeground = false;
    std::vector<Category> categories{};
    std::vector<Channel> channels{};
};

}  // namespace mirea
