/*
 * Builds a table of text formats from two font descriptions, a set of sizes and the colours of
 * BaseMetrics. Default member initialisers do the work: supplying `sizes` when the struct is
 * created is enough to work out the rest. The formats hold the values read at that moment, so
 * sizes changed later do not reach them and the struct has to be built again, as the theme's
 * initializeFonts does.
 */
#pragma once

#include "kit/style/TextFormat.h"
#include "theme/base/BaseMetrics.h"

namespace mirea {

/// The text formats of the base theme, at the font sizes of `sizes`.
struct BaseFormats {
    static constexpr std::string_view FONT_NAME_NORMAL = "SourceHanSansJP";
    /// The same two fonts, as the HTML labels name them.
    static constexpr std::string_view FONT_NAME_FOR_NEWS = "mySourceHanSansJP";

    // The theme embeds one font file under this description and another under the bold one below,
    // so a format with a different family is not served by these two entries.
    static constexpr FontDescription regularFontDescription{FONT_NAME_NORMAL};
    static constexpr FontDescription boldFontDescription{FONT_NAME_NORMAL, true};

    // Has to stay ahead of the formats, because members are initialised in declaration order and
    // the formats read it. At scale 0.5, regularFontSize is 24 * 0.5 = 12, and the formats that
    // use it come out at 12.
    BaseMetrics sizes{};

    // `_sans` is not one of the families the theme embeds, so scroll text does not go through the
    // app's own font files.
    TextFormat scrollTextTextFormat{{"_sans"}, sizes.regularFontSize, BaseMetrics::LIGHT_TEXT_COLOR};
    TextFormat scrollTextDisabledTextFormat{{"_sans"}, sizes.regularFontSize, BaseMetrics::DISABLED_TEXT_COLOR};

    // Formats with `UI` in their name, and this header format, use the bold description; the plain
    // element formats further down use the regular one.
    TextFormat headerElementFormat{boldFontDescription, sizes.extraLargeFontSize, BaseMetrics::LIGHT_TEXT_COLOR};
    TextFormat darkUIElementFormat{boldFontDescription, sizes.regularFontSize, BaseMetrics::DARK_TEXT_COLOR};
    TextFormat lightUIElementFormat{boldFontDescription, sizes.regularFontSize, BaseMetrics::LIGHT_TEXT_COLOR};
    TextFormat selectedUIElementFormat{boldFontDescription, sizes.regularFontSize, BaseMetrics::SELECTED_TEXT_COLOR};
    TextFormat lightUIDisabledElementFormat{boldFontDescription, sizes.regularFontSize,
                                            BaseMetrics::DISABLED_TEXT_COLOR};
    // Dark text has a disabled colour of its own, 0x383430, while light text turns to 0x8A8A8A.
    // The two are meant for different backgrounds, so pick the disabled format that matches the
    // enabled one.
    TextFormat darkUIDisabledElementFormat{boldFontDescription, sizes.regularFontSize,
                                           BaseMetrics::DARK_DISABLED_TEXT_COLOR};
    TextFormat largeUIDarkElementFormat{boldFontDescription, sizes.largeFontSize, BaseMetrics::DARK_TEXT_COLOR};
    TextFormat largeUILightElementFormat{boldFontDescription, sizes.largeFontSize, BaseMetrics::LIGHT_TEXT_COLOR};
    TextFormat largeUISelectedElementFormat{boldFontDescription, sizes.largeFontSize, BaseMetrics::SELECTED_TEXT_COLOR};
    TextFormat largeUIDarkDisabledElementFormat{boldFontDescription, sizes.largeFontSize,
                                                BaseMetrics::DARK_DISABLED_TEXT_COLOR};
    TextFormat largeUILightDisabledElementFormat{boldFontDescription, sizes.largeFontSize,
                                                 BaseMetrics::DISABLED_TEXT_COLOR};
    TextFormat darkElementFormat{regularFontDescription, sizes.regularFontSize, BaseMetrics::DARK_TEXT_COLOR};
    TextFormat lightElementFormat{regularFontDescription, sizes.regularFontSize, BaseMetrics::LIGHT_TEXT_COLOR};
    TextFormat disabledElementFormat{regularFontDescription, sizes.regularFontSize, BaseMetrics::DISABLED_TEXT_COLOR};
    // The small size comes in light and disabled only; there is no dark format at this size.
    TextFormat smallLightElementFormat{regularFontDescription, sizes.smallFontSize, BaseMetrics::LIGHT_TEXT_COLOR};
    TextFormat smallDisabledElementFormat{regularFontDescription, sizes.smallFontSize,
                                          BaseMetrics::DISABLED_TEXT_COLOR};
    TextFormat largeDarkElementFormat{regularFontDescription, sizes.largeFontSize, BaseMetrics::DARK_TEXT_COLOR};
    TextFormat largeLightElementFormat{regularFontDescription, sizes.largeFontSize, BaseMetrics::LIGHT_TEXT_COLOR};
    TextFormat largeDisabledElementFormat{regularFontDescription, sizes.largeFontSize,
                                          BaseMetrics::DISABLED_TEXT_COLOR};
};

}  // namespace mirea
