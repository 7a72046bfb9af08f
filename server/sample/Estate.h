#pragma once

#include <string>
#include <vector>

#include "networkutil/StationUtil.h"
#include "sample/Position.h"

namespace mirea::server {

/// A housing estate of the sample region: a row of the estate table, with a place and buildings made up for it.
struct Estate {
    static const std::vector<Estate>& all();

    std::string id;
    std::string name;
    std::string blockId;
    std::string town;
    std::string address;
    StationUtil::Row station{};
    Position position;
    int walkMinutes = 0;
    /// An apartment house (マンションタイプ) rather than a group of blocks (団地タイプ).
    bool mansion = false;
    bool lift = false;
    bool caretaker = false;
    int year = 0;
    int buildings = 0;
    int floors = 0;
    int unitsPerFloor = 0;
    int yenPerSquareMetre = 0;

    /// For everything else that is made up about the estate.
    int seed() const { return std::stoi(id) * 1000; }
};

}  // namespace mirea::server
