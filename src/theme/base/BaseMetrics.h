/*
 * Turns design sizes into whole-number sizes for one density scale and keeps the base theme's
 * colours beside them. The two scales are supplied when the struct is created and the sizes are
 * computed from them once. Assigning a new `scale` to an existing object therefore affects later
 * calls to `scaled` but not the stored sizes.
 */
#pragma once

#include <QRgb>

namespace mirea {

/// The colours of the base theme, and its sizes at one density scale.
struct BaseMetrics {
    // Colours are written as 0xRRGGBB, which leaves the alpha byte of QRgb at zero, so opacity has
    // to be given separately, as the overlay alphas below do.
    static constexpr QRgb PRIMARY_BACKGROUND_COLOR = 0x000000;
    static constexpr QRgb LIGHT_TEXT_COLOR = 0xE5E5E5;
    static constexpr QRgb DARK_TEXT_COLOR = 0x1A1816;
    static constexpr QRgb SELECTED_TEXT_COLOR = 0xFF9900;
    static constexpr QRgb DISABLED_TEXT_COLOR = 0x8A8A8A;
    static constexpr QRgb DARK_DISABLED_TEXT_COLOR = 0x383430;
    static constexpr QRgb LIST_BACKGROUND_COLOR = 0x383430;
    static constexpr QRgb TAB_BACKGROUND_COLOR = 0x1A1816;
    static constexpr QRgb TAB_DISABLED_BACKGROUND_COLOR = 0x292624;
    static constexpr QRgb GROUPED_LIST_HEADER_BACKGROUND_COLOR = 0x2E2A26;
    static constexpr QRgb GROUPED_LIST_FOOTER_BACKGROUND_COLOR = 0x2E2A26;
    static constexpr QRgb MODAL_OVERLAY_COLOR = 0x29241E;
    static constexpr qreal MODAL_OVERLAY_ALPHA = 0.8;
    static constexpr QRgb DRAWER_OVERLAY_COLOR = 0x29241E;
    static constexpr qreal DRAWER_OVERLAY_ALPHA = 0.4;
    static constexpr QRgb VIDEO_OVERLAY_COLOR = 0x1A1816;
    static constexpr qreal VIDEO_OVERLAY_ALPHA = 0.2;

    // Rounds to a whole number, with positive halves going up: at scale 0.5, a size of 11 becomes
    // 5.5 and then 6.
    qreal scaled(qreal size) const { return qRound(size * scale); }

    // Both scales must be declared before the sizes, whose initialisers read them in declaration
    // order.
    qreal scale = 1;
    /// The factor of the text editors' font size.
    qreal stageTextScale = 1;

    qreal gridSize = scaled(88);
    qreal smallGutterSize = scaled(11);
    qreal gutterSize = scaled(22);
    qreal controlSize = scaled(58);
    qreal smallControlSize = scaled(22);
    qreal popUpFillSize = scaled(552);
    qreal calloutBackgroundMinSize = scaled(11);
    qreal scrollBarGutterSize = scaled(4);
    // Built from sizes already rounded, so it matches three grid cells and two gutters exactly. At
    // scale 0.33 that is 3 * 29 + 2 * 7 = 101, whereas scaling the full 308 would give 102.
    qreal wideControlSize = 3 * gridSize + 2 * gutterSize;

    qreal smallFontSize = scaled(18);
    qreal regularFontSize = scaled(24);
    qreal largeFontSize = scaled(28);
    qreal extraLargeFontSize = scaled(36);
    // Follows the editors' own factor and not `scale`: with a stageTextScale of 0.5 it is 12 even
    // when regularFontSize is 24.
    qreal inputFontSize = qRound(24 * stageTextScale);
};

}  // namespace mirea
