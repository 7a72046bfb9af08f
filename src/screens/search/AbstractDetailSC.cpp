/*
 * Lays out one unit as a page of banner, tables, comments, pictures and a map button. A subclass
 * calls `showUnit` once it has the unit; that fills `_unit`, from which the header, the sections
 * and the button handler then read. Until then the page is empty and its own buttons do nothing.
 * Sections are appended, so the order of the calls is the order on the screen.
 */
#include "screens/search/AbstractDetailSC.h"

#include "kit/controls/Button.h"
#include "kit/controls/GroupedList.h"
#include "kit/controls/ImageLoader.h"
#include "kit/display/Stage.h"
#include "networkutil/HistoryContoller.h"
#include "platform/Device.h"
#include "platform/Settings.h"
#include "platform/guarded.h"
#include "platform/namesLocalFile.h"
#include "screens/search/detailRows.h"
#include "screens/widgets/EndlessCarousel.h"
#include "utils/AlertController.h"
#include "utils/mapLink.h"
#include "utils/unitTexts.h"

namespace mirea {
namespace {

constexpr qreal PAGE_WIDTH = 600;
constexpr qreal SECTION_GAP = 10;
/// Room for one page, a picture with its caption, and for the dots under it when there are several.
constexpr qreal BAND_HEIGHT = 280;
constexpr qreal ENLARGED_WIDTH = 512;
/// Leaves room for the caption under a tall picture.
constexpr qreal ENLARGED_MAX_HEIGHT = 960;

// Wraps a single item in the group shape that the grouped list takes: a header and a list of
// children. The item holds either a `text` or a `texture`.
Record tableGroup(const QString& label, const Record& item) {
    return {{"header", label}, {"children", Value::List{item}}};
}

// Each row becomes a group of its own, with the label as its header and the value as its only
// child.
void addTable(LayoutGroup& parent, const DetailRows& rows) {
    Records groups;
    for (const auto& [label, value] : rows) {
        groups.push_back(tableGroup(label, {{"text", value}}));
    }
    parent.add<GroupedList>("detail_screen_custom_grouped_list", groups);
}

}  // namespace

void AbstractDetailSC::implementsFooterElements() {
    AbstractSC::implementsFooterElements();
    useRightButton("trial_application_button");
}

void AbstractDetailSC::button_triggerdHandeler(const Event& event) {
    // The target is tested for null as well, since a null target would otherwise equal a button
    // pointer that is not set yet.
    if (!_unit.empty() && event.target) {
        if (event.target == _mapBtn) openMap();
        if (event.target == _utilBtnFooterRightItems) dispatchEvent(ScreenList::SHOW_TRIAL_APPLICATION);
    }
    AbstractSC::button_triggerdHandeler(event);
}

// Has to fill `_unit` before the header and the page are built, as both read only from there. It
// appends without clearing what is already shown, so it is meant to run once per screen.
void AbstractDetailSC::showUnit(const ArticleRecord& unit) {
    for (const auto& [key, value] : unit) {
        // Every value is stored as text, so a number 3 becomes "3" and the sections can treat all
        // fields alike.
        _unit.set(key, value.text());
    }
    // A store that cannot be written is no reason to withhold the page.
    guarded([&] { HistoryContoller::getInstance().setHistory(unit.text("jyuto_id")); });
    delayHeaderElementsSetting();
    setDetailElemetns();
}

// The title, the price and the floor plan share one group and are placed by anchors, not by a row
// or column layout.
void AbstractDetailSC::delayHeaderElementsSetting() {
    auto& group = _headerCenterItems->add<LayoutGroup>();
    group.setPercentWidth(100);
    auto& title = group.add<Label>("detail_screen_header_article_title", unitName(_unit));
    auto& price = group.add<LayoutGroup>(HorizontalLayout{.gap = 5, .verticalAlign = Align::End});
    price.setAnchors({.right = 10, .bottom = 0});
    price.add<Label>("detail_screen_price_option_label", "家賃").setPadding({.bottom = 3});
    price.add<Label>("detail_screen_header_price_label", rentText(_unit));
    // Sits 15 under the title and ends 10 before the price, so the text keeps clear of it. The
    // title and the price must exist first, because the anchors point at them.
    group.add<Label>("detail_screen_header_floor_plans_label", floorPlanText(_unit))
        .setAnchors({.top = Anchor(15, &title), .right = Anchor(10, &price), .left = 0});
}

// Each step adds its part below the one before, so moving a call moves that part on the page.
void AbstractDetailSC::setDetailElemetns() {
    setBanner();
    setMainInfo();
    setAreaInfo();
    setRecommend();
    setOtherInfo();
    setIncidentalEquiment();
    setLayoutDrawing();
    setLayoutGuideMap();
    setMapBtn();
}

void AbstractDetailSC::setBanner() {
    const Records pages = picturePages(_unit);
    // With one picture or none there is nothing to turn to, and the carousel is disabled.
    const bool turns = pages.size() > 1;
    auto& carousel = content().addChild(std::make_unique<EndlessCarousel>(
        "detail_page_banner_list", std::bind_front(&AbstractDetailSC::showEnlargedPicture, this)));
    carousel.setBackgroundSkin(Skin::solid(rgb(0xEEEEEE)));
    carousel.setFixedSize(PAGE_WIDTH, BAND_HEIGHT);
    carousel.setEnabled(turns);
    carousel.start(pages, 0);
}

void AbstractDetailSC::setMainInfo() {
    LayoutGroup& block = addBlock(CONTENT_GAP);
    block.add<Label>("common_big_label", _unit.text("dan_aspect"));
    // The message gets a label only when there is one; the labels around it are added in any case.
    if (!_unit.text("nyukyo_mess").isEmpty()) block.add<Label>("common_label_empha", _unit.text("nyukyo_mess"));
    auto& viewing = block.add<LayoutGroup>(VerticalLayout{.gap = SECTION_GAP, .align = Align::Stretch});
    viewing.add<Header>("detail_nairan_info_header", "内覧可能日");
    viewing.add<Label>("common_label", _unit.text("nairan_res"));
    addTable(block, mainInfoRows(_unit));
}

void AbstractDetailSC::setAreaInfo() {
    addSectionUnlessEmpty("周辺地域情報", "shuhen_info");
}

void AbstractDetailSC::setRecommend() {
    addSectionUnlessEmpty("オススメコメント", "recom_txt");
}

void AbstractDetailSC::setOtherInfo() {
    addTable(addBlock(), otherInfoRows(_unit));
}

void AbstractDetailSC::setIncidentalEquiment() {
    LayoutGroup& block = addBlock(SECTION_GAP);
    block.add<Header>("detail_incidental_equipment_info_header", "付帯設備");
    addTable(block, equipmentRows(_unit));
}

void AbstractDetailSC::setLayoutDrawing() {
    addPictureTable("団地配置図", "block_img");
}

void AbstractDetailSC::setLayoutGuideMap() {
    addPictureTable("現地案内図", "dan_img");
}

// The button is kept so that `button_triggerdHandeler` can recognise it as the target.
void AbstractDetailSC::setMapBtn() {
    _mapBtn = &addButton(content(), "detail_screen_confirm_map_button");
}

// The block's width is fixed and its column stretches the items to it, so callers need not size
// what they add.
LayoutGroup& AbstractDetailSC::addBlock(qreal gap) {
    auto& block = add<LayoutGroup>(VerticalLayout{.gap = gap, .align = Align::Stretch});
    block.setFixedWidth(PAGE_WIDTH);
    return block;
}

// The test comes before the block is added, so an empty field leaves neither a header nor a blank
// block behind.
void AbstractDetailSC::addSectionUnlessEmpty(const QString& title, std::string_view key) {
    if (_unit.text(key).isEmpty()) return;
    LayoutGroup& block = addBlock(SECTION_GAP);
    block.add<Header>("detail_area_info_header", title);
    block.add<Label>("common_big_label", _unit.text(key));
}

// The picture goes under `texture` where `addTable` uses `text`, and the list has a style of its
// own for it.
void AbstractDetailSC::addPictureTable(const QString& label, std::string_view key) {
    addBlock().add<GroupedList>("detail_screen_custom_grouped_list_for_image",
                                Records{tableGroup(label, {{"texture", _unit.text(key)}})});
}

void AbstractDetailSC::showEnlargedPicture(const Record& page) {
    const VerticalLayout centred{.gap = 30, .align = Align::Center, .verticalAlign = Align::Center};
    auto& popUp = Stage::current().popUps().addPopUp(make<LayoutGroup>(centred), this);
    // The pop-up covers the whole stage, so a tap beside the picture closes it too.
    popUp.setFixedSize(Stage::WIDTH, Stage::HEIGHT);
    auto& picture = popUp.add<ImageLoader>(page.text("texture"));
    picture.setFixedWidth(ENLARGED_WIDTH);
    // The height cap matters only for pictures taller than 960 / 512 = 1.875 times their width.
    // One of 512 by 1200 meets it, one of 512 by 700 does not.
    picture.setMaxSize(ENLARGED_WIDTH, ENLARGED_MAX_HEIGHT);
    popUp.add<Label>("common_label_white", page.text("text")).setFixedWidth(ENLARGED_WIDTH);
    // The pop-up disposes of itself when tapped, and no pointer to it is kept here.
    popUp.onTriggered(&popUp, &Control::dispose);
}

// The unit's own link takes precedence over its address. A link that names a local file opens
// nothing, and the address is not tried in its place. Without a link, iOS asks which map to use
// and other platforms open a web map for the address. With neither, nothing happens.
void AbstractDetailSC::openMap() const {
    const Settings& settings = Settings::current();
    const QString address = _unit.text("address");
    if (const QString ownLink = _unit.text("map_url"); !ownLink.isEmpty()) {
        if (!namesLocalFile(ownLink)) Device::current().openUrl(ownLink);
    } else if (!address.isEmpty()) {
        settings.isIos() ? AlertController::displaySelectMapConfirm()
                         : Device::current().openUrl(mapLink(settings.webMapUrl, address));
    }
}

}  // namespace mirea
