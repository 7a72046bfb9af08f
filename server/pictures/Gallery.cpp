/*
 * Draws pictures on demand and keeps their PNG data in a cache limited by bytes. A request looks
 * in the cache, then finds the drawing function and the unit, draws on a fresh `Canvas` and stores
 * the result. The mutex guards the cache alone and is not held while drawing.
 */
#include "pictures/Gallery.h"

#include "findRow.h"
#include "pictures/drawBanner.h"
#include "pictures/drawFloorPlan.h"
#include "pictures/exteriors.h"
#include "pictures/maps.h"
#include "pictures/rooms.h"

namespace mirea::server {
namespace {

constexpr QSize MAP_SIZE(1200, 800);

struct Subject {
    const char* name;
    void (*draw)(Canvas&, const Unit&);
    // Applies to the subjects that name no size of their own.
    QSize size{800, 600};
};

constexpr Subject SUBJECTS[] = {{"building", drawBuilding},
                                {"living", drawLivingRoom},
                                {"kitchen", drawKitchen},
                                {"bedroom", drawBedroom},
                                {"bath", drawBath},
                                {"balcony", drawBalcony},
                                {"tatami", drawTatamiRoom},
                                {"washroom", drawWashroom},
                                {"entrance", drawEntrance},
                                {"toilet", drawToilet},
                                {"park", drawPark},
                                {"plan", drawFloorPlan},
                                {"site", drawSiteMap, MAP_SIZE},
                                {"guide", drawGuideMap, MAP_SIZE}};

std::optional<std::string> draw(const std::string& subjectName, const std::string& name) {
    // Here `name` is a banner and not a unit, so this is settled before the unit is looked up.
    if (subjectName == "news") {
        Canvas canvas(BANNER_SIZE);
        return drawBanner(canvas, name) ? std::optional(canvas.toPng()) : std::nullopt;
    }
    const Subject* subject = findRow(SUBJECTS, &Subject::name, subjectName);
    const Unit* unit = Unit::find(name);
    if (!subject || !unit) return std::nullopt;
    Canvas canvas(subject->size);
    subject->draw(canvas, *unit);
    return canvas.toPng();
}

}  // namespace

std::optional<std::string> Gallery::png(const std::string& subject, const std::string& name) {
    const QString key = QString::fromStdString(subject + "/" + name);
    std::unique_lock lock(_mutex);
    // The copy is made under the lock, since an insertion by another thread may delete the cached
    // string.
    if (const std::string* cached = _cache.object(key)) return *cached;

    // Others can use the cache during a slow drawing. Two threads may then draw the same picture,
    // and the later insertion replaces the earlier.
    lock.unlock();
    auto png = draw(subject, name);
    lock.lock();
    // The cache takes ownership of the pointer and counts the PNG's bytes as its cost, dropping
    // the least recently used pictures once 64 MiB are exceeded. Unknown names are not stored.
    if (png) _cache.insert(key, std::make_unique<std::string>(*png).release(), std::ssize(*png));
    return png;
}

}  // namespace mirea::server
