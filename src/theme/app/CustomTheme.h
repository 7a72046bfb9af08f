/*
 * Declares the theme and the setters of its looks, grouped by the source file that defines them. A
 * style name from StyleNames is tied to a setter by the add method of its family, and the setter
 * later receives the control to be styled. Fonts, progress and the helpers for formats, skins and
 * shadows are static, so the static setters can use them without an instance. Pictures are the
 * exception in effect: they come from the asset manager of the single instance, which must have
 * been made and loaded first.
 */
#pragma once

#include "kit/display/Filter.h"
#include "platform/Record.h"
#include "platform/Singleton.h"
#include "theme/app/StyleNames.h"
#include "theme/base/TinsmithMobileThemeWithAssetManager.h"

namespace mirea {

/// The app's theme: the one object from which every control takes its look. It loads the app's atlas beside the base
/// theme's, and adds the looks of StyleNames. Each family of looks has a file of its own, which registers them.
class CustomTheme : public TinsmithMobileThemeWithAssetManager, public StyleNames, public Singleton<CustomTheme> {
public:
    // The name under which texture() asks for the atlas. It equals the stem of the two files
    // queued in CustomTheme.cpp, so renaming those files calls for a look at this constant too.
    static constexpr std::string_view CUSTOM_ASSETS_NAME = "customTinsmithAssets";
    /// Raised for each new value of `_progressNum`.
    static constexpr std::string_view PROGRESS = "progress";

    // The ground of the footer look. It is public, unlike the colours further down, so code
    // outside the theme can match it.
    static constexpr QRgb FOOTER_COLOR = 0xE9F6C5;

    /// From 0 to 1. It reaches 1 only when every look is registered.
    static inline double _progressNum = 0;
    // Both fonts are empty until initialize() copies them from the base class. They are static
    // because regular() and bold() are.
    static inline FontDescription sRegularFontDiscription;
    static inline FontDescription sBoldFontDiscription;

    /// Starts the loading. It needs a stage.
    explicit CustomTheme(SingletonEnforcer /*token*/);
    /// Starts decoding both atlases before the theme is made, and before the application object is; see
    /// AssetManager::prefetch.
    static void prefetch(const QString& programFolder);

    // Goes through the single instance and hands out a reference to the manager it holds. The
    // caller does not own it and must not keep it beyond the life of the theme.
    static const AssetManager& sCustomTinsmithAssets() { return *getInstance().assetManager; }
    /// A picture of the app's atlas.
    static Texture texture(std::string_view name);

protected:
    // Lets the base class set up first, then publishes its fonts in the two static members.
    void initialize() override;
    // Adds the app's looks after those of the base class.
    void initializeStyleProviders() override;
    // Called with the loading progress. The base class sees the value first, an order that upholds
    // the rule given for `_progressNum`.
    void assetManager_onProgress(double progress) override;

private:
    // Mostly a text colour, for titles and choice rows, but setSeparateFromListHeaderStyles() uses
    // it as a ground under white text. A lighter shade would make that text harder to read.
    static constexpr QRgb _baseLabelColor = 0xA93434;
    // The colours are written as 0xRRGGBB, with zero in the top byte, where QRgb has its alpha.
    // Opacity is given apart, through rgb(), as in the 0.5 of dropShadow().
    static constexpr QRgb BLACK = 0x000000;
    // setLabelButtonStyles() compares with exactly this value to decide whether a label needs
    // another colour while pressed. An off-white such as 0xFEFEFE would not be swapped.
    static constexpr QRgb WHITE = 0xFFFFFF;
    static constexpr QRgb RED = 0xFF0000;

    // What the looks are made of
    static TextFormat regular(qreal size, QRgb color = BLACK) { return {sRegularFontDiscription, size, color}; }
    // Like regular(), it reads the font at the time of the call, so the result depends on
    // initialize() having run. Left out, the colour is black.
    static TextFormat bold(qreal size, QRgb color = BLACK) { return {sBoldFontDiscription, size, color}; }
    static Skin picture(std::string_view name, qreal factor = 1) { return Skin::picture(texture(name), factor); }
    // The grid is the part that stretches, as x, y, width and height. The default runs from 2 to 2
    // + 28 = 30 both ways, so a picture of 32 by 32 keeps an unstretched border of 2 on each side.
    // A picture of another size may need a grid of its own.
    static Skin nineSlice(std::string_view name, const QRectF& grid = {2, 2, 28, 28});
    // Makes a new filter at each call, from one set of values, so the controls that use it cast
    // the same shadow.
    static Filter dropShadow();
    /// A button that is nothing but a picture with a shadow.
    static void setPictureButtonStyles(Button& button, std::string_view name);
    /// A button with a label on a nine-slice skin, and a shadow.
    static void setLabelButtonStyles(Button& button, qreal padding, const TextFormat& format,
                                     std::string_view upSkin = "btn_scale9_background");

    // FrameLooks.cpp
    void addFrameLooks();
    void setPanelScreenStyles(PanelScreen& screen);
    void setCustomHeaderStyels(Header& header);
    // The footer is a Header too. What tells it from the real header is the style name that
    // setPanelScreenStyles() gives it.
    void setCustomFooterStyels(Header& footer);
    void setCustomPanelScreenHeaderTitleStyles(Label& label);
    void setCustomPanelScreenHeaderMiddleTitleStyles(Label& label);
    // The three title looks share their font and colour and differ in size: 50, 40 and 25.
    void setCustomPanelScreenHeaderSmallTitleStyles(Label& label);
    void setCummonBigHeaderStyles(Header& header);
    void setDetailScreenAreaInfoHeaderStyles(Header& header);
    void setDetailScreenIncidentalEquimentHeaderStyles(Header& header);
    void setDetailScreenNairantHeaderStyles(Header& header);
    // Sets nothing, but keeps its style name registered.
    void setCustomDrawersStyles(Drawers& drawers);

    // AppButtonLooks.cpp
    void addAppButtonLooks();
    void setMenuButtonStyels(Button& button);
    void setHeaderLogoButtonStyels(Button& button);
    void setCustomPanelScreenFooterBackBtnStyles(Button& button);
    void setCustomFooterSearchBtnStyles(Button& button);
    void setCustomFooterConfirmBtnStyles(Button& button);
    void setCustomFooterSendDataBtnStyles(Button& button);
    void setArticleSearchButtonStyles(Button& button);
    void setMyPageButtonStyles(Button& button);
    void setBrowsingHistoryBtnStyles(Button& button);
    void setRefineBtnStyles(Button& button);
    void setCustomIconExpButtonStyles(Button& button);
    void setTrialApplicationButtonStyles(Button& button);
    void setDetailScreenConfirmMapButtonStyles(Button& button);
    void setNotificaitonBannerButtonStyles(Button& button);
    void setCustomOnlyLabelButtonStyles(Button& button);
    void setCustomOnlyLabelButtonBlackStyles(Button& button);
    void setCustomOnlyLabelBigButtonStyles(Button& button);
    void setCustomOnlyLabelButtonForFooterStyles(Button& button);
    void setMyPageScreenButtonStyles(Button& button);
    void setTrailApplicationArticleListItemRendererButtonStyles(Button& button);
    void setTrailApplicationArticleListItemRendererCancelButtonStyles(Button& button);
    void setSearchFromRegisteredConditionBtnsStyles(Button& button);
    // A setter given to addLook() takes the control alone. One with further parameters, like this,
    // serves as a helper that such setters call with their own values.
    static void setSearchWayButtonStyles(Button& button, const QString& caption, std::string_view icon);
    void setSearchFromAreaBtnStyles(Button& button);
    void setSearchFromStationBtnStyles(Button& button);
    void setSearchFromHereBtnStyles(Button& button);
    void setSearchFromConditionBtnStyles(Button& button);
    void setSearchFromArticleNameBtnStyles(Button& button);
    void setSearhFromHousingTypeBtnStyles(Button& button);

    // LabelLooks.cpp
    void addLabelLooks();
    void setLoadingLabelStyles(Label& label);
    void setCommonBigLabelStyles(Label& label);
    void setCommonLabelStyles(Label& label);
    void setCommonSmallLabelStyles(Label& label);
    void setCommonLabelEmphaStyles(Label& label);
    // Differs from setCommonLabelStyles() in colour alone, as do the emphasised and the white
    // variants.
    void setCommonLabelAlertStyles(Label& label);
    void setCommonLabelWhiteStyles(Label& label);
    void setRecommendArticleLabelStyles(Label& label);
    void setMyPageButtonNoteLabelStyles(Label& label);
    void setVersionLabelStyles(Label& label);
    void setSeparateFromListHeaderStyles(Label& label);
    void setSeparateFromListHeader2Styles(Label& label);
    void setCustomArticleListItemRendererArticleNameLabelStyles(Label& label);
    void setCustomArticleListItemRendererPriceLabelStyles(Label& label);
    void setCustomArticleListItemRendererPlaceLabelStyles(Label& label);
    void setCustomArticleListItemRendererNairanSmallLabelStyles(Label& label);
    void setCancelOfTrailApplicationCancelLabelStyles(Label& label);
    void setMyTrailApplicationLabelStyles(Label& label);
    void setDetailHeaderArticleLabelStyles(Label& label);
    void setDetailHeaderFloorPlansLabelStyles(Label& label);
    void setDetailHeaderPriceLabelStyles(Label& label);
    void setDetailHeaderPriceOptionLabelStyles(Label& label);
    void setTrialApplicationScreenHeaderTitleStyles(Label& label);
    void setTrialApplicationScreenHeaderSmallLabelStyles(Label& label);

    // AlertLooks.cpp
    void addAlertLooks();
    void setCustomAlertStyles(Alert& alert);
    void setCustomLocalDataResetConfirmAlertStyles(Alert& alert);
    void setCustomAppVersionAlertStyles(Alert& alert);
    void setCustomAlertHeaderStyles(Header& header);
    void setCustomAlertMessageStyles(TextRenderer& message);
    void setCustomAppVersionAlertMessageStyles(TextRenderer& message);
    void setCustomAlertButtonGroupStyles(ButtonGroup& group);
    void setCustomLocalDataResetAlertButtonGroupStyles(ButtonGroup& group);
    void setCustomAlertButtonStyles(Button& button);
    void setCustomLocalDataResetAlertButtonStyles(Button& button);

    // AppListLooks.cpp
    void addAppListLooks();
    void setCustomDrawersListStyles(List& list);
    void setCustomDrawersListItemRendererStyles(ListItemRenderer& row);
    static void setCarouselStyles(List& list, std::string_view rowStyleName);
    // Returns the loader by reference, so a caller can go on to adjust the picture without owning
    // it.
    static ImageLoader& setCaptionedPictureStyles(ListItemRenderer& row, std::string_view pictureKey,
                                                  const TextFormat& caption);
    void setCustomBannerListStyles(List& list);
    void setCustomBannerListItemRendererStyles(ListItemRenderer& row);
    void setRecommendArticleListStyles(List& list);
    void setRecommendArticleListItemRendererStyles(ListItemRenderer& row);
    void setDetailBannerListStyles(List& list);
    void setDetailBannerListItemRendererStyles(ListItemRenderer& row);
    void setDetailScreenGroupedListStyles(GroupedList& list);
    void setDetailScreenGroupedListItemRendererStyles(GroupedListItemRenderer& row);
    void setDetailScreenGroupedListHeaderRendererStyles(GroupedListHeaderOrFooterRenderer& header);
    void setDetailScreenGroupedListForImageStyles(GroupedList& list);
    void setDetailScreenGroupedListItemRendererForImageStyles(GroupedListItemRenderer& row);

    // UnitListLooks.cpp
    void addUnitListLooks();
    static void setUnitListStyles(List& list);
    void setCustomArticleListStyles(List& list);
    void setCheckHistoryScreenListStyles(List& list);
    void setTrailApplicationArticleListStyles(List& list);
    void setCancelOfTrailApplicationArticleListStyles(List& list);
    void setCustomArticleListItemRendererStyles(LayoutGroupListItemRenderer& row);

    // ChoiceLooks.cpp
    void addChoiceLooks();
    void setTileRowsListStyles(List& list);
    void setStationScreenTileRowsListStyles(List& list);
    void setConditionScreenTileRowsListStyles(List& list);
    void setArticleNameScreenListStyles(List& list);
    void setEditConditionScreenListStyles(List& list);
    // Gives a row its skins, shadow, padding and centred label. Callers override what differs
    // afterwards, never before, since it sets these values without regard to earlier ones.
    static void setChoiceRowStyles(ListItemRenderer& row, qreal labelSize);
    // `accessory` makes the text beside the name from the row's record. As a plain function
    // pointer it carries no state.
    static void setNamedChoiceRowStyles(ListItemRenderer& row, QString (*accessory)(const Record&));
    void setTileRowsListItemRendererStyles(ListItemRenderer& row);
    void setStationScreenTileRowsListItemRendererStyles(ListItemRenderer& row);
    void setConditionScreenTileRowsListItemRendererStyles(ListItemRenderer& row);
    void setArticleNameScreenLisItemRendererStyles(ListItemRenderer& row);
    void setEditConditionScreenLisItemRendererStyles(ListItemRenderer& row);
    void setSortPickerListStyles(PickerList& picker);
    void setSortTriggeredButtonStyles(Button& button);
    void setConditionScreenPickerListStyles(PickerList& picker);
    // The one picker button here that is built with setLabelButtonStyles(), which also gives it a
    // pressed label format.
    void setConditionScreenPickerListButtonStyles(Button& button);
    void setPrivateViewPickerListStyles(PickerList& picker);
    void setPrivateViewPickerListButtonStyles(Button& button);
    // Builds on setPrivateViewPickerListStyles(), so a new prompt there changes this picker as
    // well.
    void setPrivateViewPickerListTimeStyles(PickerList& picker);
    void setPrivateViewPickerListTimeButtonStyles(Button& button);

    // LinkLooks.cpp
    void addLinkLooks();
    void setCommonBigLabelForHtmlStyles(Label& label);
    void setCommonLabelForHtmlStyles(Label& label);

    // AppInputLooks.cpp
    void addAppInputLooks();
    static void setInputStyles(TextInput& input, bool isMultiline, const PerState<Skin>& skins);
    // Returns a set of skins in the form that setInputStyles() takes as its last parameter.
    static PerState<Skin> confirmedInputSkins();
    void setCommonInputStyles(TextInput& input);
    void setConfirmOKInputStyles(TextInput& input);
    void setCommonMultilineInputStyles(TextInput& input);
    void setConfirmOkMultilineInputStyles(TextInput& input);
    static void setCheckMarkStyles(ToggleButton& choice, const TextFormat& format, qreal iconFactor = 1);
    void setCustomCheckStyles(Check& check);
    void setCustomRadioStyles(Radio& radio);
    void setHouseTypeScreenRemodelCheckStyles(Check& check);
    void setTrialApplicationScreenRadioStyles(Radio& radio);
    void setTrialApplicationScreenRadioSmallStyles(Radio& radio);
    void setTrialApplicationScreenCheckStyles(Check& check);
    void setMyPageScreenRadioStyles(Radio& radio);
};

}  // namespace mirea
