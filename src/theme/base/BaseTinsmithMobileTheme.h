/*
 * Declares one theme class whose setters each dress a kind of control or a named part of one. The
 * add methods register these setters as member pointers, by control type or by style name, so a
 * setter runs later, on a live control, and reads the metrics, formats and textures inherited from
 * the base classes as they are then. Those values must be in place before the first control is
 * dressed. Setters also call each other: a shared helper lays down the common part and the
 * specific setter then replaces what differs, so the order inside a setter matters.
 */
#pragma once

#include "kit/controls/Kinds.h"
#include "kit/style/PerState.h"
#include "kit/style/Theme.h"
#include "theme/base/BaseFormats.h"
#include "theme/base/BaseTextures.h"

namespace mirea {

/// Gives every kind of control of the kit a default look, scaled to the density of the screen. Each family of looks
/// has a file of its own, which registers them.
class BaseTinsmithMobileTheme : public Theme, public BaseMetrics, public BaseFormats, protected BaseTextures {
public:
    static constexpr int ORIGINAL_DPI_IPHONE_RETINA = 326;
    static constexpr int ORIGINAL_DPI_IPAD_RETINA = 264;

    // With its default argument this also serves as the default constructor; `explicit` keeps a
    // bare bool from turning into a theme where one is expected.
    explicit BaseTinsmithMobileTheme(bool scaleToDPI = true);

    int originalDPI() const { return _originalDPI; }
    bool scaleToDPI() const { return _scaleToDPI; }

    void dispose() override;

protected:
    /// Adds the Japanese fonts. The frame after a font is added makes Qt drop every font that it has opened, so a
    /// subclass calls this in its constructor, before any text.
    static void embedFonts();

    // The names that the looks put on the parts of controls.
    static constexpr std::string_view THEME_STYLE_NAME_PICKER_LIST_ITEM_RENDERER =
        "tinsmith-mobile-picker-list-item-renderer";
    // setSpinnerListStyles hands this name to the list for its rows, so that they can be dressed
    // apart from the rows of a plain list.
    static constexpr std::string_view THEME_STYLE_NAME_SPINNER_LIST_ITEM_RENDERER =
        "tinsmith-mobile-spinner-list-item-renderer";
    static constexpr std::string_view THEME_STYLE_NAME_ALERT_BUTTON_GROUP_BUTTON =
        "tinsmith-mobile-alert-button-group-button";
    // Two places have to agree on this name: setSimpleScrollBarStyles gives it to a horizontal bar
    // for its thumb, and addContainerLooks registers the setter of the thumb under it. The
    // vertical name below works the same way.
    static constexpr std::string_view THEME_STYLE_NAME_HORIZONTAL_SIMPLE_SCROLL_BAR_THUMB =
        "tinsmith-mobile-horizontal-simple-scroll-bar-thumb";
    static constexpr std::string_view THEME_STYLE_NAME_VERTICAL_SIMPLE_SCROLL_BAR_THUMB =
        "tinsmith-mobile-vertical-simple-scroll-bar-thumb";
    static constexpr std::string_view THEME_STYLE_NAME_HORIZONTAL_SLIDER_MINIMUM_TRACK =
        "tinsmith-mobile-horizontal-slider-minimum-track";
    static constexpr std::string_view THEME_STYLE_NAME_HORIZONTAL_SLIDER_MAXIMUM_TRACK =
        "tinsmith-mobile-horizontal-slider-maximum-track";
    static constexpr std::string_view THEME_STYLE_NAME_VERTICAL_SLIDER_MINIMUM_TRACK =
        "tinsmith-mobile-vertical-slider-minimum-track";
    static constexpr std::string_view THEME_STYLE_NAME_VERTICAL_SLIDER_MAXIMUM_TRACK =
        "tinsmith-mobile-vertical-slider-maximum-track";

    /// Needs `atlas`.
    virtual void initialize();
    // Virtual, so a subclass can override it. A call made while this class is still being
    // constructed reaches the version of this class, since C++ does not dispatch to a subclass
    // whose constructor has not started.
    virtual void initializeStyleProviders();

private:
    void initializeScale();
    void initializeDimensions();
    void initializeFonts();
    void initializeTextures();
    void initializeGlobals();
    void initializeStage();

    /// The same states with every skin at one natural size.
    static PerState<Skin> sized(PerState<Skin> skins, qreal width, qreal height);

    // ButtonLooks.cpp
    void addButtonLooks();
    // Sets only padding, gap and the smallest sizes. Skins and label formats stay out of it, so
    // that looks with formats of their own, the quiet button and the button of a group, can share
    // it.
    void setButtonMetrics(Button& button);
    // Adds the dark label formats to setButtonMetrics and leaves the skins to the caller.
    void setBaseButtonStyles(Button& button);
    // Returns the skins without a common size, because a plain button and a button of a group size
    // the same set differently.
    PerState<Skin> buttonSkins() const;
    // Meant for a button without a label, hence no label formats, padding or gap.
    void setSimpleButtonStyles(Button& button);
    void setButtonStyles(Button& button);
    void setCallToActionButtonStyles(Button& button);
    void setQuietButtonStyles(Button& button);
    void setDangerButtonStyles(Button& button);
    void setBackButtonStyles(Button& button);
    void setForwardButtonStyles(Button& button);
    void setButtonGroupStyles(ButtonGroup& group);
    void setButtonGroupButtonStyles(Button& button);

    // ContainerLooks.cpp
    void addContainerLooks();
    // Static because it needs nothing from the theme: it only installs the scroll bar factory of
    // the kit. The setter of a scrolling control calls it first and then adds its own settings.
    static void setScrollerStyles(Scroller& scroller);
    Skin headerBackground() const;
    // Splits a toolbar into the control that carries the background and smallest size and the
    // group that carries the layout. For a layout group both arguments are the same object; for a
    // scroll container the second is its content.
    void setToolbarStyles(Control& toolbar, LayoutGroup& content);
    void setHeaderStyles(Header& header);
    // The common base of the header looks. setHeaderStyles adds the background to it, and
    // setPanelScreenHeaderStyles in turn builds on setHeaderStyles, so a change here reaches all
    // three.
    void setHeaderWithoutBackgroundStyles(Header& header);
    void setPanelScreenHeaderStyles(Header& header);
    void setToolbarLayoutGroupStyles(LayoutGroup& group);
    void setToolbarScrollContainerStyles(ScrollContainer& container);
    void setPanelStyles(Panel& panel);
    void setPanelScreenStyles(PanelScreen& screen);
    void setScrollContainerStyles(ScrollContainer& container);
    void setScrollScreenStyles(ScrollScreen& screen);
    void setCalloutStyles(Callout& callout);
    void setDrawersStyles(Drawers& drawers);
    // Reads the direction of the bar when it runs, so the direction has to be set before the look
    // is applied.
    void setSimpleScrollBarStyles(SimpleScrollBar& bar);
    void setHorizontalSimpleScrollBarThumbStyles(Button& thumb);
    void setVerticalSimpleScrollBarThumbStyles(Button& thumb);

    // TextLooks.cpp
    void addTextLooks();
    void setLabelStyles(Label& label);
    void setHeadingLabelStyles(Label& label);
    void setDetailLabelStyles(Label& label);
    void setAlertStyles(Alert& alert);
    void setAlertMessageTextRendererStyles(TextRenderer& message);
    void setAlertButtonGroupStyles(ButtonGroup& group);
    void setAlertButtonGroupButtonStyles(Button& button);

    // ListLooks.cpp
    void addListLooks();
    void setListStyles(List& list);
    void setGroupedListStyles(GroupedList& list);
    void setInsetGroupedListStyles(GroupedList& list);
    void setSpinnerListStyles(SpinnerList& list);
    void setPickerListStyles(PickerList& picker);
    // Registered for Button and for ToggleButton under the same style name, which is why it takes
    // the common base type.
    void setPickerListButtonStyles(Button& button);
    void setPageIndicatorStyles(PageIndicator& indicator);

    // RowLooks.cpp
    void addRowLooks();
    void setRowStyles(ListItemRenderer& row, const PerState<Skin>& skins);
    void setItemRendererStyles(ListItemRenderer& row);
    void setInsetGroupedListItemRendererStyles(GroupedListItemRenderer& row, const Skin& up, const Skin& selected);
    void setInsetGroupedListMiddleItemRendererStyles(GroupedListItemRenderer& row);
    void setInsetGroupedListFirstItemRendererStyles(GroupedListItemRenderer& row);
    void setInsetGroupedListLastItemRendererStyles(GroupedListItemRenderer& row);
    void setInsetGroupedListSingleItemRendererStyles(GroupedListItemRenderer& row);
    void setPickerListItemRendererStyles(ListItemRenderer& row);
    void setSpinnerListItemRendererStyles(ListItemRenderer& row);
    void setItemRendererAccessoryLabelRendererStyles(TextRenderer& label);
    void setItemRendererIconLabelStyles(TextRenderer& label);
    void setGroupedListHeaderRendererStyles(GroupedListHeaderOrFooterRenderer& header);
    void setGroupedListFooterRendererStyles(GroupedListHeaderOrFooterRenderer& footer);
    void setInsetGroupedListHeaderRendererStyles(GroupedListHeaderOrFooterRenderer& header);
    void setInsetGroupedListFooterRendererStyles(GroupedListHeaderOrFooterRenderer& footer);

    // InputLooks.cpp
    void addInputLooks();
    // Check and Radio both pass as a ToggleButton and differ in nothing but their icons, which the
    // caller supplies for each state.
    void setChoiceStyles(ToggleButton& choice, const PerState<Skin>& icons);
    void setCheckStyles(Check& check);
    void setRadioStyles(Radio& radio);
    // The width is the same for each input; the height is a parameter because a text area is
    // taller than a single-line field.
    PerState<Skin> inputSkins(qreal height) const;
    void setBaseTextInputStyles(TextInput& input);
    void setTextInputStyles(TextInput& input);
    void setSearchTextInputStyles(TextInput& input);
    void setTextAreaStyles(TextArea& area);
    void setScrollTextStyles(ScrollText& text);

    // RangeLooks.cpp
    void addRangeLooks();
    PerState<Skin> trackSkins() const;
    void setTrackStyles(Button& track, qreal width, qreal height);
    void setProgressBarStyles(ProgressBarControl& bar);
    void setSliderStyles(Slider& slider);
    void setHorizontalSliderMinimumTrackStyles(Button& track);
    void setHorizontalSliderMaximumTrackStyles(Button& track);
    void setVerticalSliderMinimumTrackStyles(Button& track);
    void setVerticalSliderMaximumTrackStyles(Button& track);
    void setNumericStepperStyles(NumericStepper& stepper);
    void setNumericStepperTextInputStyles(TextInput& input);
    void setNumericStepperButtonStyles(Button& button);

    // SwitchLooks.cpp
    void addSwitchLooks();
    void setTabBarStyles(TabBar& bar);
    void setTabStyles(ToggleButton& tab);
    void setToggleSwitchStyles(ToggleSwitch& toggle);
    void setToggleSwitchTrackStyles(Button& track);

    // MediaLooks.cpp
    void addMediaLooks();
    // For buttons that show icons alone. The overlay play button does not go through it, since
    // that look sets skins and no smallest size.
    void setMediaButtonStyles(Button& button, const PerState<Skin>& icons);
    void setPlayPauseToggleButtonStyles(PlayPauseToggleButton& button);
    void setOverlayPlayPauseToggleButtonStyles(PlayPauseToggleButton& button);
    void setFullScreenToggleButtonStyles(FullScreenToggleButton& button);
    void setMuteToggleButtonStyles(MuteToggleButton& button);
    void setSeekSliderStyles(SeekSlider& slider);
    void setSeekSliderThumbStyles(Button& thumb);
    void setSeekSliderMinimumTrackStyles(Button& track);
    void setSeekSliderMaximumTrackStyles(Button& track);
    void setVolumeSliderStyles(VolumeSlider& slider);
    void setVolumeSliderThumbStyles(Button& thumb);
    void setVolumeSliderMinimumTrackStyles(Button& track);
    void setVolumeSliderMaximumTrackStyles(Button& track);

    // Stays 0, and originalDPI() returns 0, until a value is assigned.
    int _originalDPI = 0;
    // Has no initializer here, unlike the field above, so a constructor must set it before
    // anything reads it.
    bool _scaleToDPI;
};

}  // namespace mirea
