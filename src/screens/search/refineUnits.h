#pragma once

#include "platform/Record.h"

namespace mirea {

/// A check box of the refine panel. It passes the units that have exactly `value` under `key`.
struct RefineBox {
    const char* label;
    std::string_view key;
    QStringView value;
};

inline constexpr RefineBox REFINE_BOXES[] = {
    {"即入居可能物件のみ表示", "sokunyukyo", u"1"},
    {"マンションタイプのみ表示", "mansion_flg", u"1"},
    {"リモデルタイプのみ表示", "reform", u"1"},
    {"リノベーション住宅のみ表示", "reform", u"2"},
};

/// The units that pass the ticked boxes. Boxes with one key are alternatives, and give their units one box after the
/// other; every further key narrows the result.
Records refineUnits(Records units, const std::vector<RefineBox>& ticked);

}  // namespace mirea
