#pragma once

#include "kit/controls/Part.h"
#include "kit/controls/ToggleButton.h"

namespace mirea {

/// A toggle drawn as a thumb at one end of a track, with "ON" or "OFF" beside it.
class ToggleSwitch : public ToggleButton {
public:
    static constexpr std::string_view STYLE_THUMB = "kit-toggle-switch-thumb";
    static constexpr std::string_view STYLE_ON_TRACK = "kit-toggle-switch-on-track";

protected:
    std::type_index styleKind() const override { return typeid(ToggleSwitch); }
    void commit() override;
    qreal contentWidth() override { return _track->preferredWidth() - padding().horizontal(); }
    qreal contentHeight(qreal width) override { return _track->heightForWidth(width); }
    void layOut() override;

private:
    Part<Button> _track{*this, STYLE_ON_TRACK, makePassive};
    Part<Button> _thumb{*this, STYLE_THUMB, makePassive};
};

}  // namespace mirea
