#pragma once

#include <QUrl>

#include "platform/Settings.h"

namespace mirea {

/// One of the server's scripts.
struct Endpoint {
    QUrl url() const;
    bool operator==(const Endpoint&) const = default;

    std::string_view script;
};

/// Where the corporation's server is, and what it offers.
struct ServerConnectingInfo {
    /// The production base address, to which every request goes. It ends in "/".
    static const QString& ADRESS_HEADER_STR() { return Settings::current().baseUrl; }
    static const QString& ADRESS_TEST_HEADER_STR() { return Settings::current().testBaseUrl; }
    static constexpr const char* ADRESS_DIRECTORY_STR = "app_module2/";
    static constexpr const char* ADRESS_TEST_DIRECTORY_STR = ADRESS_DIRECTORY_STR;

    static constexpr Endpoint UUID_CHECK_SERVER_PATH{"uuid_check.php"};
    static constexpr Endpoint UUID_ABNORMARITY_CHECK_PATH{"uuid_abnormality_check.php"};
    static constexpr Endpoint APP_VERSION_CHECK_PATH{"app_version_check.php"};
    static constexpr Endpoint REGIST_TOKEN_ID_SERVER_PATH{"tokun_id_save.php"};
    static constexpr Endpoint PUSH_TOKEN_CHECK_PATH{"push_token_check.php"};
    static constexpr Endpoint RECOMMEND_DATA_GET_PATH{"osusume_data_get.php"};
    static constexpr Endpoint NEWS_DATA_GET_PATH{"news_data_get.php"};
    static constexpr Endpoint GEOLOCATION_PATH{"area_search_test.php"};
    static constexpr Endpoint FOR_SEARCH_LIST_PATH{"data_output_test.php"};
    static constexpr Endpoint FOR_STATION_SEARCH_LIST_PATH{"station_result.php"};
    static constexpr Endpoint BY_PRESET_CONDITION_SEARCH_PATH{"my_search.php"};
    static constexpr Endpoint CHECK_HISTORY_PATH{"user_jyuto_get.php"};
    static constexpr Endpoint TRIAL_APPLICAITON_PATH{"preapplil_api.php"};
    static constexpr Endpoint GET_NAIRAN_DATE_PATH{"nairan_date_get.php"};
    static constexpr Endpoint PERSONAL_INFO_REGIST_PATH{"user_data_regist.php"};
    static constexpr Endpoint TRADER_INFO_REGIST_PATH{"gyousya_data_regist.php"};
    static constexpr Endpoint PERSONAL_INFO_GET_PATH{"user_data_get.php"};
    static constexpr Endpoint SEARCH_CONDITION_REGIST_PATH{"serach_data_input.php"};
    static constexpr Endpoint SEARCH_CONDITION_GET_FROM_SERVER_PATH{"user_serach_data_get.php"};
    static constexpr Endpoint CHECK_USER_TRIAL_APPLICATION_PATH{"user_yoyaku_list.php"};
    static constexpr Endpoint CANCEL_USER_TRIAL_APPLICATION_PATH{"user_yoyaku_cansel.php"};

    /// The field `model`, as the version check and the personal registrations spell it.
    static const char* model() { return Settings::current().isIos() ? "IOS" : "android"; }
    /// The same field, as the two push-token scripts spell it.
    static const char* pushModel() { return Settings::current().isIos() ? "ios" : "android"; }
};

inline QUrl Endpoint::url() const {
    return ServerConnectingInfo::ADRESS_HEADER_STR() + ServerConnectingInfo::ADRESS_DIRECTORY_STR +
           QString::fromUtf8(script);
}

}  // namespace mirea
