/*
 * Turns a search form into a list of tests and returns the units that pass all of them. The
 * choices under one key are usually alternatives, joined into a single test by addAnyOf, while
 * separate tests narrow the result. Unfit values are refused in the constructor, before any unit
 * is looked at. The results point to the shared units of Unit::all() and keep their order.
 */
#include "api/Search.h"

#include <limits>

#include "api/Refusal.h"
#include "findRow.h"
#include "networkutil/ArticleNameUtil.h"
#include "networkutil/BlockUtil.h"
#include "networkutil/MadoriUtil.h"

namespace mirea::server {
namespace {

constexpr int UNLIMITED = std::numeric_limits<int>::max();
constexpr const char* HOUSING_TYPES[] = {"1", "2"};
constexpr const char* FREE_MONTHS[] = {"1", "2", "3"};

// The member pointer serves as the test itself: called with a unit, it gives that flag.
constexpr std::pair<const char*, bool Unit::*> FLAGS[] = {{"sokunyukyo", &Unit::readyNow},
                                                          {"tanshin", &Unit::forSingles},
                                                          {"baria_id", &Unit::barrierFree},
                                                          {"recom", &Unit::recommended}};

// A range of floors, both ends included, for units in buildings without a lift.
struct WalkUp {
    const char* key;
    int lowest;
    int highest;
};

constexpr WalkUp WALK_UPS[] = {{"tou_floor_num_1", 1, 1}, {"tou_floor_num_2", 2, 3}, {"tou_floor_num_3", 4, 5}};

// An absent or empty field means no, and a value other than "1" is refused.
bool isChosen(const Form& form, std::string_view key) {
    return form.oneOf(key, {"", "1"}) == "1";
}

}  // namespace

Search::Search(const Form& form) {
    addCodes(form, "dn", ArticleNameUtil::ARTICLE_ARRAY, &ArticleNameUtil::Row::id,
             [](const Unit& unit) { return unit.estate->id; });
    addCodes(form, "block_id", BlockUtil::BLOCK_ARRAY, &BlockUtil::Row::block_id,
             [](const Unit& unit) { return unit.estate->blockId; });
    addCodes(form, "station_id", StationUtil::STATION_ARRAY, &StationUtil::Row::station_id,
             [](const Unit& unit) { return std::string(unit.estate->station.station_id); });
    addCodes(form, "madori_id", MadoriUtil::MADORI_ARRAY, &MadoriUtil::Row::madori_id,
             [](const Unit& unit) { return std::string(unit.plan.code); });
    addCodes(form, "kind", RentKindUtil::RENT_KIND_ARRAY, &RentKindUtil::Row::kind,
             [](const Unit& unit) { return std::string(unit.kind.kind); });
    addCodes(form, "mansion_flg", HOUSING_TYPES, std::identity(),
             [](const Unit& unit) { return std::string(unit.estate->mansion ? "1" : "2"); });
    // Compared as text, so "2" finds units with exactly two free months, not two or more.
    addCodes(form, "free_rents", FREE_MONTHS, std::identity(),
             [](const Unit& unit) { return std::to_string(unit.freeMonths); });
    addFlags(form);
    addReform(form);
    addAccess(form);
    addRent(form);
    addDistance(form);
}

std::vector<const Unit*> Search::results() const {
    std::vector<const Unit*> units;
    for (const Unit& unit : Unit::all()) {
        // The loop must go by reference, since a pointer to a copied unit would outlive it.
        if (std::ranges::all_of(_tests, [&](const Test& test) { return test(unit); })) units.push_back(&unit);
    }
    return units;
}

template <class Table, class Column>
void Search::addCodes(const Form& form, std::string_view key, const Table& table, Column column,
                      std::string (*codeOf)(const Unit&)) {
    std::vector<Test> alternatives;
    // For "mansion_flg=1,2" this makes two alternatives, and a unit passes with either. A code
    // that the table lacks refuses the whole request.
    for (const std::string& code : form.list(key)) {
        if (!findRow(table, column, code)) throw Refusal::badField(key);
        // Captured by value, because the test is run after the form and this loop are gone.
        alternatives.emplace_back([=](const Unit& unit) { return codeOf(unit) == code; });
    }
    addAnyOf(std::move(alternatives));
}

void Search::addFlags(const Form& form) {
    for (const auto& [key, flag] : FLAGS) {
        // Each chosen flag is a test of its own, so two flags ask for units that have both.
        if (isChosen(form, key)) _tests.emplace_back(flag);
    }
}

void Search::addReform(const Form& form) {
    std::vector<Test> alternatives;
    for (const std::string& code : form.list("reform")) {
        if (code != "1" && code != "2") throw Refusal::badField("reform");
        alternatives.emplace_back(code == "1" ? &Unit::remodelled : &Unit::renovated);
    }
    addAnyOf(std::move(alternatives));
}

// No unit both has a lift and lacks one, so these four keys widen each other.
void Search::addAccess(const Form& form) {
    std::vector<Test> alternatives;
    // With "ev" and "tou_floor_num_2" chosen, units with a lift pass on any floor, and those
    // without one only on floors 2 and 3.
    if (isChosen(form, "ev")) alternatives.emplace_back([](const Unit& unit) { return unit.estate->lift; });
    for (const WalkUp& walkUp : WALK_UPS) {
        if (!form.has(walkUp.key)) continue;
        alternatives.emplace_back([walkUp](const Unit& unit) {
            return !unit.estate->lift && unit.floor >= walkUp.lowest && unit.floor <= walkUp.highest;
        });
    }
    // Without this return, a search that asks nothing about access would lose its bare units to
    // the last test.
    if (alternatives.empty()) return;
    addAnyOf(std::move(alternatives));
    // The record of a bare unit does not say whether there is a lift.
    _tests.emplace_back(std::not_fn(&Unit::bare));
}

void Search::addRent(const Form& form) {
    const int least = form.has("min_nedan") ? form.integer("min_nedan", 0, UNLIMITED) : 0;
    const int limit = form.has("max_nedan") ? form.integer("max_nedan", 0, UNLIMITED) : UNLIMITED;
    // The lower bound is included and the upper one is not: from 50000 to 60000, a rent of 50000
    // passes and one of 60000 does not.
    _tests.emplace_back([=](const Unit& unit) { return unit.rent >= least && unit.rent < limit; });
}

void Search::addDistance(const Form& form) {
    // Without a distance the coordinates are not even read. With one, both are required, since
    // number() refuses an empty text.
    if (!form.has("distance")) return;
    const int metres = form.integer("distance", 0, UNLIMITED);
    const Position centre{form.number("lati", -90, 90), form.number("longi", -180, 180)};
    _tests.emplace_back([=](const Unit& unit) { return centre.metresTo(unit.estate->position) <= metres; });
}

void Search::addAnyOf(std::vector<Test> alternatives) {
    // any_of over nothing is false, so an empty list would turn every unit away instead of leaving
    // the key out.
    if (alternatives.empty()) return;
    _tests.emplace_back([alternatives = std::move(alternatives)](const Unit& unit) {
        return std::ranges::any_of(alternatives, [&](const Test& test) { return test(unit); });
    });
}

}  // namespace mirea::server
