/*
 * Dresses the controls of a media player: play, full screen and mute buttons, and the seek and
 * volume sliders. The toggle buttons express their two modes through icons for the normal and the
 * selected state, mostly by way of setMediaButtonStyles. A slider look passes style names for its
 * two tracks, and addMediaLooks registers the setters of the tracks under the same names. Tracks
 * and thumbs are buttons reduced to a single skin by setPlainSkin.
 */
#include "kit/controls/FullScreenToggleButton.h"
#include "kit/controls/MuteToggleButton.h"
#include "kit/controls/PlayPauseToggleButton.h"
#include "kit/controls/SeekSlider.h"
#include "kit/controls/VolumeSlider.h"
#include "theme/base/BaseTinsmithMobileTheme.h"

namespace mirea {
namespace {

void setPlainSkin(Button& button, const Skin& skin) {
    // Only the first state, up, is filled in, so the part has no separate skin for being pressed
    // or disabled.
    button.setSkins({skin});
    button.setHasLabel(false);
}

}  // namespace

using Base = BaseTinsmithMobileTheme;

void Base::addMediaLooks() {
    addDefaultLook(&Base::setPlayPauseToggleButtonStyles);
    addLook(PlayPauseToggleButton::STYLE_OVERLAY, &Base::setOverlayPlayPauseToggleButtonStyles);
    addDefaultLook(&Base::setFullScreenToggleButtonStyles);
    addDefaultLook(&Base::setMuteToggleButtonStyles);
    addDefaultLook(&Base::setSeekSliderStyles);
    addLook(SeekSlider::STYLE_THUMB, &Base::setSeekSliderThumbStyles);
    // This name and the one for the maximum track are those that setSeekSliderStyles gives to the
    // slider; a name changed on one side only would leave the track without this look.
    addLook(SeekSlider::STYLE_MINIMUM_TRACK, &Base::setSeekSliderMinimumTrackStyles);
    addLook(SeekSlider::STYLE_MAXIMUM_TRACK, &Base::setSeekSliderMaximumTrackStyles);
    addDefaultLook(&Base::setVolumeSliderStyles);
    addLook(VolumeSlider::STYLE_THUMB, &Base::setVolumeSliderThumbStyles);
    addLook(VolumeSlider::STYLE_MINIMUM_TRACK, &Base::setVolumeSliderMinimumTrackStyles);
    addLook(VolumeSlider::STYLE_MAXIMUM_TRACK, &Base::setVolumeSliderMaximumTrackStyles);
}

void Base::setMediaButtonStyles(Button& button, const PerState<Skin>& icons) {
    button.setIcons(icons);
    button.setHasLabel(false);
    button.setMinSize(controlSize, controlSize);
    button.setMinTouchSize(gridSize, gridSize);
}

void Base::setPlayPauseToggleButtonStyles(PlayPauseToggleButton& button) {
    // Selected means playing, so that state shows the pause icon, the action that a tap would
    // bring.
    setMediaButtonStyles(button, {.up = playPauseButtonPlayUpIconTexture,
                                  .down = playPauseButtonPlayDownIconTexture,
                                  .selected = playPauseButtonPauseUpIconTexture,
                                  .selectedDown = playPauseButtonPauseDownIconTexture});
}

void Base::setOverlayPlayPauseToggleButtonStyles(PlayPauseToggleButton& button) {
    // Nothing covers the picture while it plays.
    const Skin none;
    // The play icon shows only while the button is not selected, that is, while the video is
    // paused. The empty skin is passed explicitly for the disabled and selected states.
    button.setIcons({.up = overlayPlayPauseButtonPlayUpIconTexture,
                     .down = overlayPlayPauseButtonPlayDownIconTexture,
                     .disabled = none,
                     .selected = none});
    // The tint covers the picture only in the up state. Its natural size of 1 by 1 keeps the skin
    // from forcing a size on the button.
    button.setSkins({.up = Skin::solid(rgb(VIDEO_OVERLAY_COLOR, VIDEO_OVERLAY_ALPHA), {1, 1}),
                     .down = none,
                     .disabled = none,
                     .selected = none});
    button.setHasLabel(false);
}

void Base::setFullScreenToggleButtonStyles(FullScreenToggleButton& button) {
    // Selected means that full screen is on, so it carries the icons for leaving it.
    setMediaButtonStyles(button, {.up = fullScreenToggleButtonEnterUpIconTexture,
                                  .down = fullScreenToggleButtonEnterDownIconTexture,
                                  .selected = fullScreenToggleButtonExitUpIconTexture,
                                  .selectedDown = fullScreenToggleButtonExitDownIconTexture});
}

void Base::setMuteToggleButtonStyles(MuteToggleButton& button) {
    // Here the icon shows the present state, not the action: loud while unselected, muted while
    // selected.
    setMediaButtonStyles(button, {.up = muteToggleButtonLoudUpIconTexture,
                                  .down = muteToggleButtonLoudDownIconTexture,
                                  .selected = muteToggleButtonMutedUpIconTexture,
                                  .selectedDown = muteToggleButtonMutedDownIconTexture});
}

void Base::setSeekSliderStyles(SeekSlider& slider) {
    slider.setTrackStyleNames(SeekSlider::STYLE_MINIMUM_TRACK, SeekSlider::STYLE_MAXIMUM_TRACK);
    slider.setShowsThumb(false);
    // The long side is controlSize and the thin side smallControlSize, so the two values swap with
    // the direction. The direction must be set before this look is applied.
    if (slider.isVertical()) {
        slider.setMinSize(smallControlSize, controlSize);
    } else {
        slider.setMinSize(controlSize, smallControlSize);
    }
}

void Base::setSeekSliderThumbStyles(Button& thumb) {
    // A white square of 6 units a side before scaling; at a scale of 0.5 it is 3 by 3. The slider
    // look hides the thumb, so this shows only if the thumb is turned on again.
    setPlainSkin(thumb, Skin::solid(Qt::white, QSizeF(6, 6) * scale));
    thumb.setMinTouchSize(gridSize, gridSize);
}

void Base::setSeekSliderMinimumTrackStyles(Button& track) {
    setPlainSkin(track, buttonUpSkinTextures.sized(wideControlSize, smallControlSize));
    // Only the height is enlarged for touch. The track is thin, and its width needs no lower
    // bound.
    track.setMinTouchSize(0, gridSize);
}

void Base::setSeekSliderMaximumTrackStyles(Button& track) {
    setPlainSkin(track, backgroundSkinTextures.sized(wideControlSize, smallControlSize));
    track.setMinTouchSize(0, gridSize);
}

void Base::setVolumeSliderStyles(VolumeSlider& slider) {
    slider.setDirection(Qt::Horizontal);
    slider.setTrackStyleNames(VolumeSlider::STYLE_MINIMUM_TRACK, VolumeSlider::STYLE_MAXIMUM_TRACK);
    slider.setShowsThumb(false);
    // The slider takes its smallest size from the picture of the minimum track, so a new picture
    // there changes the slider too; the picture of the maximum track has no part in it.
    const QSizeF size = volumeSliderMinimumTrackSkinTexture.texture.size();
    slider.setMinSize(size.width(), size.height());
}

void Base::setVolumeSliderThumbStyles(Button& thumb) {
    // An empty skin: the thumb draws nothing, even if it is shown.
    setPlainSkin(thumb, {});
}

void Base::setVolumeSliderMinimumTrackStyles(Button& track) {
    // The texture is used as a picture, with no size given, unlike the seek tracks, whose skins
    // are sized from the metrics of the theme.
    setPlainSkin(track, Skin::picture(volumeSliderMinimumTrackSkinTexture.texture));
}

void Base::setVolumeSliderMaximumTrackStyles(Button& track) {
    setPlainSkin(track, Skin::picture(volumeSliderMaximumTrackSkinTexture.texture));
}

}  // namespace mirea
