#include "screens/search/SearchFromHereSC.h"

#include "kit/controls/Radio.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "utils/AlertController.h"

namespace mirea {
namespace {

struct Distance {
    const char* label;
    const char* metres;
};

constexpr Distance DISTANCES[] = {
    {"500m以内", "500"}, {"1km以内", "1000"}, {"2km以内", "2000"}, {"5km以内", "5000"}, {"10km以内", "10000"},
};

constexpr Milliseconds SERVICE_OFF_ALERT_DELAY = 150ms;

}  // namespace

void SearchFromHereSC::addChoices() {
    add<Header>("common_big_header", "検索する範囲を指定して下さい。").setFixedWidth(450);
    setRadios();
    followPosition();
}

void SearchFromHereSC::setRadios() {
    auto& column = add<LayoutGroup>(VerticalLayout{.align = Align::Stretch});
    column.setFixedWidth(350);
    for (const Distance& distance : DISTANCES) {
        // The space between the radios is padding, so that a finger need not hit the small mark or its label.
        auto& radio = column.add<Radio>("custom_radio", distance.label, _toggleGroup);
        radio.setPadding(Padding::symmetric(25, 0));
        radio.setAlign(Align::Start);
    }
}

void SearchFromHereSC::followPosition() {
    _geoLoacation = Device::current().createGeolocation();
    if (!_geoLoacation) {
        AlertController::displayNoGeoLocationFunctionAlert();
        return;
    }
    _geoLoacation->requestPermission();
    _geoLoacation->addEventListener(Geolocation::STATUS, this, &SearchFromHereSC::onStatusLoacationChange);
    _geoLoacation->addEventListener(Geolocation::UPDATE, this, &SearchFromHereSC::onGeolocationUpdate);
}

void SearchFromHereSC::onStatusLoacationChange() {
    if (!_geoLoacation->muted()) return;
    // The service object owns the call, because it goes as soon as the screen is left.
    Clock::current().delayedCall(_geoLoacation.get(), SERVICE_OFF_ALERT_DELAY, [this] { showServiceOffAlert(); });
}

void SearchFromHereSC::onGeolocationUpdate(const Event& event) {
    _positionObj = event.data.record();
}

void SearchFromHereSC::showServiceOffAlert() {
    // The alert's button leaves the screen, and a second alert would be left standing over the one before.
    if (!std::exchange(_isServiceOffAlertShown, true)) AlertController::displayGeoLocationServiceOffAlert();
}

bool SearchFromHereSC::prepareSearch() {
    if (_positionObj.empty() || _geoLoacation->muted()) {
        showServiceOffAlert();
        return false;
    }
    return AbstractSearchSC::prepareSearch();
}

SearchRefinement SearchFromHereSC::refinement() const {
    return {{"distance", DISTANCES[_toggleGroup.selectedIndex()].metres},
            {"lati", _positionObj["latitude"]},
            {"longi", _positionObj["longitude"]}};
}

void SearchFromHereSC::dispose() {
    AbstractSearchSC::dispose();
    _geoLoacation.reset();
}

}  // namespace mirea
