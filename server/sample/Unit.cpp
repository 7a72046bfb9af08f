/*
 * Makes the vacant units of all estates but one, at the first call of Unit::all(). A single seeded
 * Random runs through every estate in turn, so one more draw anywhere changes all the units after
 * it. The first and the last few units are then overwritten by hand, after the drawing, so that
 * this shifts nothing. Lookups and recommendations hand out pointers into the one shared list.
 */
#include "sample/Unit.h"

#include <set>

#include "Random.h"
#include "findRow.h"

namespace mirea::server {
namespace {

constexpr int SEED = 2027;
constexpr int TAKEN_EVERY = 25;
constexpr std::string_view FULLY_LET_ESTATE = "36";
constexpr std::string_view SHOWCASE_ESTATES[] = {"73", "24", "42", "15", "62", "48"};

/// Common layouts are drawn more often than the others.
FloorPlan pickPlan(const Estate& estate, Random& random) {
    if (random.chance(45)) return random.pick(FLOOR_PLANS);
    const char* text = estate.mansion ? random.pick({"1LDK", "2LDK", "3LDK"}) : random.pick({"2DK", "3DK", "2LDK"});
    // The texts offered above must exist in FLOOR_PLANS, since the result is dereferenced
    // untested.
    return *findRow(FLOOR_PLANS, &FloorPlan::text, text);
}

void furnish(Unit& unit, Random& random) {
    const Estate& estate = *unit.estate;
    unit.plan = pickPlan(estate, random);
    unit.kind = random.chance(55) ? RentKindUtil::RENT_KIND_ARRAY.front() : random.pick(RentKindUtil::RENT_KIND_ARRAY);
    unit.squareMetres = unit.plan.squareMetres + random.between(0, 600) / 100.0;
    unit.remodelled = random.chance(20);
    unit.renovated = random.chance(18);
    const int yenPerSquareMetre = estate.yenPerSquareMetre + (unit.renovated ? 120 : 0) + unit.floor * 6;
    // Rent is cut down to whole hundreds: 45.5 square metres at 1308 yen make 59,514, so 59,500.
    unit.rent = static_cast<int>(unit.squareMetres * yenPerSquareMetre / 100) * 100;
    unit.freeMonths = random.chance(25) ? random.between(1, 3) : 0;
    unit.announced = random.chance(10);
    unit.separateQuota = random.chance(8);
    // For an announced unit the second draw is skipped, not just ignored.
    unit.readyNow = !unit.announced && random.chance(55);
    unit.takesViewingDate = !unit.announced;
    unit.forSingles = unit.plan.rooms <= 2 && random.chance(80);
    unit.barrierFree = (estate.lift || unit.floor == 1) && random.chance(25);
    unit.recommended = random.chance(15);
    unit.roomPictures = random.between(3, 8);
}

void addUnits(std::vector<Unit>& units, const Estate& estate, Random& random) {
    const auto count = static_cast<std::size_t>(random.between(5, 14));
    // The set drops doors drawn twice and sorts by building, floor and door, which fixes the order
    // of ids. The loop ends only if the estate has enough doors; the smallest possible, one
    // building of 6 floors with 4 doors each, has 24 for at most 14 units.
    std::set<std::array<int, 3>> doors;
    while (doors.size() < count) {
        doors.insert({random.between(1, estate.buildings), random.between(1, estate.floors),
                      random.between(1, estate.unitsPerFloor)});
    }
    for (const auto& [building, floor, door] : doors) {
        Unit& unit = units.emplace_back();
        // The size already counts the new unit, so ids start at 1 and the unit with id 25 is the
        // first one taken.
        unit.id = std::to_string(units.size());
        unit.takenFromTheStart = units.size() % TAKEN_EVERY == 0;
        unit.estate = &estate;
        unit.building = building;
        unit.floor = floor;
        unit.door = door;
        furnish(unit, random);
    }
}

// Sets marks together that furnish never combines, such as announced with readyNow.
void giveEverything(Unit& unit) {
    unit.kind = RentKindUtil::RENT_KIND_ARRAY[1];
    unit.remodelled = unit.renovated = unit.readyNow = unit.forSingles = unit.barrierFree = true;
    unit.recommended = unit.announced = unit.separateQuota = unit.takesViewingDate = true;
    unit.freeMonths = 2;
    unit.roomPictures = Unit::MOST_ROOM_PICTURES;
}

std::vector<Unit> makeUnits() {
    std::vector<Unit> units;
    Random random(SEED);
    for (const Estate& estate : Estate::all()) {
        if (estate.id != FULLY_LET_ESTATE) addUnits(units, estate, random);
    }
    giveEverything(units.front());

    // Index 0 is the last unit. The third from the end keeps its building and plan pictures, the
    // second its building picture, the last none.
    const auto last = units.rbegin();
    last[0].roomPictures = last[1].roomPictures = last[2].roomPictures = 0;
    last[0].hasPlanPicture = last[1].hasPlanPicture = false;
    last[0].hasBuildingPicture = false;
    last[0].bare = true;
    return units;
}

}  // namespace

const std::vector<Unit>& Unit::all() {
    static const std::vector<Unit> units = makeUnits();
    return units;
}

const Unit* Unit::find(std::string_view id) {
    return findRow(all(), &Unit::id, id);
}

std::vector<const Unit*> Unit::recommendations() {
    std::vector<const Unit*> units;
    for (const std::string_view estate : SHOWCASE_ESTATES) {
        // Dereferenced at once, so each showcase estate needs at least one unit that passes;
        // recheck this after changing SEED or any draw.
        units.push_back(&*std::ranges::find_if(all(), [&](const Unit& unit) {
            return unit.estate->id == estate && unit.takesViewingDate && !unit.takenFromTheStart;
        }));
    }
    return units;
}

}  // namespace mirea::server
