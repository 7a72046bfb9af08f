#pragma once

#include "kit/controls/ToggleGroup.h"
#include "platform/Geolocation.h"
#include "screens/search/AbstractSearchSC.h"

namespace mirea {

/// The search within a radius of the device's position, which it follows for as long as it is shown.
class SearchFromHereSC : public AbstractSearchSC {
public:
    SearchFromHereSC() : AbstractSearchSC("icon_search_from_here_btn", "現在地から探す") {}

    void dispose() override;

protected:
    void addChoices() override;
    SearchRefinement refinement() const override;
    bool prepareSearch() override;

private:
    void setRadios();
    void followPosition();
    void onStatusLoacationChange();
    void onGeolocationUpdate(const Event& event);
    void showServiceOffAlert();

    /// Null on a device without geolocation.
    std::unique_ptr<Geolocation> _geoLoacation;
    /// {latitude, longitude}; empty until the first update.
    Record _positionObj;
    ToggleGroup _toggleGroup;
    bool _isServiceOffAlertShown = false;
};

}  // namespace mirea
