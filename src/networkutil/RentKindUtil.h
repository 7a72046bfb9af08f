#pragma once

#include <array>

namespace mirea {

/// The rent kinds with the server's codes, in the order in which the app shows them.
struct RentKindUtil {
    struct Row {
        const char* text;
        const char* kind;
    };

    // clang-format off
    static constexpr auto RENT_KIND_ARRAY = std::to_array<Row>({
        {"一般賃貸住宅", "1"},
        {"特定優良賃貸住宅", "3"},
        {"高齢者向け優良賃貸住宅", "4"},
        {"地域優良賃貸住宅（一般型）", "10"},
        {"地域優良賃貸住宅（高齢者型）", "11"},
        {"SOHO向け住宅", "8"},
        {"定期借家住宅", "9"},
    });
    // clang-format on
};

}  // namespace mirea
