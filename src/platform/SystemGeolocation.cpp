/*
 * Passes positions and errors from a Qt position source on to the listeners of Geolocation.
 * Nothing is reported until requestPermission() starts the updates; from then on a valid position
 * clears the muted state and an error sets it.
 */
#include "platform/SystemGeolocation.h"

#include <QGeoPositionInfoSource>

#include "platform/guarded.h"

namespace mirea {

std::unique_ptr<Geolocation> SystemGeolocation::create() {
    std::unique_ptr<QGeoPositionInfoSource> source(QGeoPositionInfoSource::createDefaultSource(nullptr));
    return source ? std::make_unique<SystemGeolocation>(std::move(source)) : nullptr;
}

SystemGeolocation::SystemGeolocation(std::unique_ptr<QGeoPositionInfoSource> source) : _source(std::move(source)) {
    using Source = QGeoPositionInfoSource;
    // Listeners of the first report may destroy this object, so the second goes through a QPointer
    // that is checked in between.
    const auto onPosition = [this, self = QPointer(this)](const QGeoPositionInfo& info) {
        if (!info.coordinate().isValid()) return;
        guarded([this] { reportMuted(false); });
        if (self) guarded([&] { reportPosition({info.coordinate().latitude(), info.coordinate().longitude()}); });
    };
    const auto onError = [this](Source::Error error) {
        // A timeout only means that no position came in time, so it does not count as muted.
        if (error != Source::NoError && error != Source::UpdateTimeoutError) guarded([this] { reportMuted(true); });
    };
    // Queued, since a source may answer from inside startUpdates().
    connect(_source.get(), &Source::positionUpdated, this, onPosition, Qt::QueuedConnection);
    connect(_source.get(), &Source::errorOccurred, this, onError, Qt::QueuedConnection);
}

// Defined here because the header only declares the source type, which unique_ptr needs complete
// to delete it.
SystemGeolocation::~SystemGeolocation() = default;

void SystemGeolocation::requestPermission() {
    _source->startUpdates();
}

}  // namespace mirea
