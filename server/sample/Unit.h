#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "networkutil/RentKindUtil.h"
#include "sample/Estate.h"
#include "sample/FloorPlan.h"

namespace mirea::server {

/// A vacant dwelling of the sample region, with the facts that searches and applications depend on.
///
/// The ids count up from 1. Unit 1 has every mark, icon and picture, and the last unit every value empty that may be;
/// the two before it have one picture and two. Other users have applied for every 25th.
struct Unit {
    static constexpr int MOST_ROOM_PICTURES = 10;

    static const std::vector<Unit>& all();
    /// Null when there is no such unit.
    static const Unit* find(std::string_view id);
    /// The units of the top page.
    static std::vector<const Unit*> recommendations();

    std::string id;
    const Estate* estate = nullptr;
    FloorPlan plan{};
    RentKindUtil::Row kind{};
    int building = 0;
    int floor = 0;
    int door = 0;
    double squareMetres = 0;
    int rent = 0;
    int freeMonths = 0;
    bool remodelled = false;
    bool renovated = false;
    bool readyNow = false;
    bool forSingles = false;
    bool barrierFree = false;
    bool recommended = false;
    bool announced = false;
    bool separateQuota = false;
    bool takesViewingDate = false;
    bool takenFromTheStart = false;
    bool hasBuildingPicture = true;
    bool hasPlanPicture = true;
    int roomPictures = 0;
    /// Its particulars have not been entered yet.
    bool bare = false;

    int roomNumber() const { return floor * 100 + door; }
    /// For everything else that is made up about the unit.
    int seed() const { return 100'000 + std::stoi(id); }
};

}  // namespace mirea::server
