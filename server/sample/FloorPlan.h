#pragma once

#include <string_view>

namespace mirea::server {

/// A layout in which units are built.
struct FloorPlan {
    const char* text;
    /// The code of the floor-plan table under which a search finds it.
    const char* code;
    /// Rooms besides the kitchen.
    int rooms;
    /// "K", "DK" or "LDK".
    std::string_view kitchen;
    int squareMetres;
};

inline constexpr FloorPlan FLOOR_PLANS[] = {
    {"1K", "1", 1, "K", 25},      {"2K", "5", 2, "K", 34},      {"3K", "8", 3, "K", 45},
    {"1DK", "3", 1, "DK", 31},    {"2DK", "6", 2, "DK", 42},    {"3DK", "9", 3, "DK", 53},
    {"4DK", "12", 4, "DK", 68},   {"1LDK", "4", 1, "LDK", 42},  {"2LDK", "7", 2, "LDK", 55},
    {"3LDK", "10", 3, "LDK", 68}, {"4LDK", "11", 4, "LDK", 82}, {"5DK", "その他", 5, "DK", 80},
};

}  // namespace mirea::server
