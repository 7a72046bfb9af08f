#pragma once

#include <array>

namespace mirea {

/// The floor plans with the server's codes: the K types, the DK types, the LDK types, then everything else.
struct MadoriUtil {
    struct Row {
        const char* text;
        const char* madori_id;
    };

    // clang-format off
    static constexpr auto MADORI_ARRAY = std::to_array<Row>({
        {"1K(1R)", "1"},
        {"2K", "5"},
        {"3K", "8"},
        {"4K・4LDK", "11"},
        {"1DK", "3"},
        {"2DK", "6"},
        {"3DK", "9"},
        {"4DK", "12"},
        {"1LDK", "4"},
        {"2LDK", "7"},
        {"3LDK", "10"},
        {"その他", "その他"},
    });
    // clang-format on
};

}  // namespace mirea
