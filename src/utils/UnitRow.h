#pragma once

#include <array>

#include "kit/controls/ImageLoader.h"
#include "kit/controls/Label.h"
#include "kit/controls/LayoutGroupListItemRenderer.h"
#include "networkutil/recordKinds.h"

namespace mirea {

/// The base of every row that shows a unit: its name, picture, rent, address, floor plan, corner marks and feature
/// icons.
class UnitRow : public LayoutGroupListItemRenderer {
public:
    static constexpr int ICON_TYPE_NUM = 15;

protected:
    static constexpr qreal MARGIN = 20;
    static constexpr qreal LINE_GAP = 10;
    static constexpr const char* NOW_CANCELING = "ただいまキャンセル依頼中です";

    UnitRow();

    void commitData() override;

    /// The row's record, or an empty one.
    ArticleRecord unit() const { return record() ? *record() : ArticleRecord(); }
    /// Whether one of the keys that tell of an application says yes.
    bool isSet(std::string_view key) const { return unit().text(key) == "1"; }
    /// Leaves a copy of the unit for the next screen.
    void handOnUnit() const;
    /// Shows `text` on one line, or nothing while the row has no record.
    void setLine(Label& line, const QString& text) const;

    /// What a derived row adds goes below this.
    const Control& unitLines() const { return _unitLines; }
    /// Adds a picture that dims everything added before it.
    Control& addDimmer();
    /// Adds a group that covers the row, with a label in its middle.
    Control& addMark(std::string_view styleName, const QString& text);

private:
    void placeUnitLines();
    void showFeatureIcons(const std::vector<int>& numbers);

    LayoutGroup& _unitLines;
    LayoutGroup& _cornerIcons;
    Image& _traderNoticeIcon;
    Image& _traderSeparateIcon;
    Label& _articleLabel;
    ImageLoader& _imgLoader;
    Label& _priceLabel;
    Label& _placeLabel;
    Label& _floorPlansLabel;
    LayoutGroup& _iconLine;
    std::array<Image*, ICON_TYPE_NUM> _iconsVec{};
};

}  // namespace mirea
