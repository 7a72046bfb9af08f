/*
 * Lays out what all unit rows share and fills it from the row's record. The constructor builds the
 * controls once and anchors them to one another; after that, commitData only changes texts,
 * pictures and visibility. Its texts pass through setLine, which blanks them while there is no
 * record. Derived rows can lay a dimmer and a mark over the result.
 */
#include "utils/UnitRow.h"

#include "screens/ScreenList.h"
#include "theme/app/CustomTheme.h"
#include "utils/ObjectClone.h"
#include "utils/featureIcons.h"
#include "utils/unitTexts.h"

namespace mirea {
namespace {

/// Where the picture and the rent begin, below the name.
constexpr qreal BODY_TOP = 60;
constexpr qreal ICON_GAP = 5;
constexpr qreal ICON_SCALE = 1.5;
/// More than any line has room for. Setting the rest of a huge text would only cost time.
constexpr qsizetype MAX_LINE_LENGTH = 200;

}  // namespace

// The members are references to child controls and are initialised in the order of their
// declaration. _unitLines has to stay first, and _cornerIcons before its two icons, because the
// later ones are added to them.
UnitRow::UnitRow()
    : _unitLines(add<LayoutGroup>()),
      _cornerIcons(_unitLines.add<LayoutGroup>(VerticalLayout{.gap = ICON_GAP})),
      _traderNoticeIcon(_cornerIcons.add<Image>(CustomTheme::texture("icon_notice_article"))),
      _traderSeparateIcon(_cornerIcons.add<Image>(CustomTheme::texture("icon_separate_article"))),
      _articleLabel(_unitLines.add<Label>("custom_article_list_item_renderer_articlename_label")),
      _imgLoader(_unitLines.add<ImageLoader>()),
      _priceLabel(_unitLines.add<Label>("custom_article_list_item_renderer_price_label")),
      _placeLabel(_unitLines.add<Label>("custom_article_list_item_renderer_place_label")),
      _floorPlansLabel(_unitLines.add<Label>("custom_article_list_item_renderer_place_label")),
      _iconLine(_unitLines.add<LayoutGroup>(HorizontalLayout{.gap = ICON_GAP})) {
    addStyleName("custom_article_list_item_renderer");
    // The slots are made once and reused by showFeatureIcons, which only shows, hides and repaints
    // them.
    for (Image*& holder : _iconsVec) {
        holder = &_iconLine.add<Image>();
    }
    placeUnitLines();
}

// Name, picture and rent start at fixed heights. The address, the floor plan and the feature icons
// each hang from the line above, so the order of the chain is the order on the screen.
void UnitRow::placeUnitLines() {
    const Anchor besidePicture(LINE_GAP, &_imgLoader);
    const Anchor clearOfCorner(ICON_GAP, &_cornerIcons);
    _unitLines.setAnchors({.top = 0, .right = 0, .left = 0});
    _unitLines.setPadding({.bottom = MARGIN});
    _cornerIcons.setAnchors({.top = LINE_GAP, .right = LINE_GAP});
    _articleLabel.setAnchors({.top = MARGIN, .right = clearOfCorner, .left = MARGIN});
    _imgLoader.setFixedSize(200, 150);
    _imgLoader.setAnchors({.top = BODY_TOP, .left = MARGIN});
    _priceLabel.setAnchors({.top = BODY_TOP, .right = clearOfCorner, .left = besidePicture});
    _placeLabel.setAnchors({.top = Anchor(LINE_GAP, &_priceLabel), .right = 0, .left = besidePicture});
    _placeLabel.setPercentWidth(60);
    _floorPlansLabel.setAnchors({.top = Anchor(LINE_GAP, &_placeLabel), .right = LINE_GAP, .left = besidePicture});
    _iconLine.setAnchors({.top = Anchor(LINE_GAP, &_floorPlansLabel), .left = Anchor(ICON_GAP, &_imgLoader)});
}

void UnitRow::commitData() {
    const ArticleRecord shown = unit();
    // Without a record the joined texts would still hold signs such as 棟, which is why setLine and
    // not unitName decides what is blank.
    setLine(_articleLabel, unitName(shown));
    _imgLoader.setSource(shown.text("tou_img"));
    setLine(_priceLabel, rentText(shown));
    setLine(_placeLabel, shown.text("address"));
    setLine(_floorPlansLabel, shown.text("madori_id") + "(" + shown.text("menseki") + "㎡)");
    _traderNoticeIcon.setShown(shown.text("yokoku_flg") == "t");
    _traderSeparateIcon.setShown(shown.text("betuwaku_flg") == "t");
    showFeatureIcons(featureIcons(shown));
}

void UnitRow::showFeatureIcons(const std::vector<int>& numbers) {
    // Visits every slot, so that icons left from an earlier unit are hidden. With the numbers {5,
    // 12}, slots 0 and 1 show and the other 13 do not.
    for (std::size_t i = 0; i < _iconsVec.size(); ++i) {
        _iconsVec[i]->setShown(i < numbers.size());
        if (i >= numbers.size()) continue;
        const Texture icon = CustomTheme::texture("ico_" + std::to_string(numbers[i]) + ".png");
        _iconsVec[i]->setBackgroundSkin(Skin::picture(icon, ICON_SCALE));
    }
}

void UnitRow::handOnUnit() const {
    ScreenList::forDetailSCObj = ObjectClone::clone(unit());
}

void UnitRow::setLine(Label& line, const QString& text) const {
    // Cut before the loop, so that it never walks a huge text. Each break becomes one space, so
    // "\r\n" gives two and the length stays the same.
    QString oneLine = record() ? text.left(MAX_LINE_LENGTH) : QString();
    for (const char16_t lineBreak : {u'\r', u'\n', u'\u2028', u'\u2029'}) {
        oneLine.replace(lineBreak, u' ');
    }
    line.setText(oneLine);
}

Control& UnitRow::addDimmer() {
    auto& dimmer = add<Image>(Skin::stretched(CustomTheme::texture("overlay_cancel")));
    dimmer.setOpacity(0.5);
    dimmer.setAnchors(Anchors::fill());
    return dimmer;
}

// Call this after addDimmer, or the label is dimmed as well.
Control& UnitRow::addMark(std::string_view styleName, const QString& text) {
    auto& group = add<LayoutGroup>();
    group.setAnchors(Anchors::fill());
    group.add<Label>(styleName, text).setAnchors(Anchors::centered());
    return group;
}

}  // namespace mirea
