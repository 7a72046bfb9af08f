/*
 * Builds the frame that screens share and routes their button presses. Initialization first
 * settles whether a jump is passing through, then fills header and footer in virtual steps that a
 * subclass can extend. Buttons report to one handler, which looks the pressed one up in
 * _eventOfButton and dispatches the event stored for it. The helpers for the title and the footer
 * buttons use pointers that those steps set, so they must run afterwards.
 */
#include "screens/AbstractSC.h"

#include "kit/controls/Image.h"
#include "kit/display/Stage.h"
#include "sounds/SoundController.h"
#include "theme/app/CustomTheme.h"
#include "utils/AlertController.h"

namespace mirea {
namespace {

void setBarMetrics(Header& bar) {
    bar.setPadding(Padding::symmetric(0, 20));
    bar.setGap(10);
}

}  // namespace

void AbstractSC::initialize() {
    PanelScreen::initialize();
    // typeid(*this) gives the most derived class, so the destination recognises itself here and
    // ends the jump.
    if (ScreenList::jumpTargetScreenConstructor == typeid(*this)) ScreenList::resetJumpTargetScreenConstructor();
    // Read after the reset above: the destination gets false, and a screen on the way still finds
    // a target and gets true. Without a jump the target is empty and this is false.
    _isJump = ScreenList::jumpTargetScreenConstructor.has_value();

    addStyleName("custom_panel_screen");
    setLayout(
        VerticalLayout{.gap = CONTENT_GAP, .align = Align::Center, .padding = Padding::symmetric(CONTENT_GAP, 0)});
    implementsHeaderElements();
    implementsFooterElements();

    _noArticleNumLabelGroup = &add<LayoutGroup>(VerticalLayout{.padding = {.top = 250}});
    _noArticleNumLabelGroup->add<Label>("common_big_label", "該当する物件がありません");
    _noArticleNumLabelGroup->setShown(false);
}

void AbstractSC::implementsHeaderElements() {
    setBarMetrics(header());
    _headerCenterItems = &header().centerItems();
    _headerLeftItems = &header().leftItems();
    _headerRightItems = &header().rightItems();
    _titleLabelInHeaderCenterItems = &_headerCenterItems->add<Label>("custom_panel_screen_header_title");
    _titleLabelInHeaderCenterItems->setShown(false);
}

void AbstractSC::implementsFooterElements() {
    setBarMetrics(footer());
    _footerCenterItems = &footer().centerItems();
    _footerLeftItems = &footer().leftItems();
    _footerRightItems = &footer().rightItems();
    _backBtnInFooterLeftItems =
        &addNavigationButton(*_footerLeftItems, "custom_panel_screen_footer_back_button", ScreenList::POP_SCREEN);
    _utilBtnFooterRightItems = &_footerRightItems->add<Button>();
}

void AbstractSC::button_triggerdHandeler(const Event& event) {
    if (!event.target) return;
    SoundController::playSE();
    // A button without an entry, such as one from addButton, only clicks here; its action belongs
    // in a subclass's override.
    if (const auto found = _eventOfButton.find(event.target); found != _eventOfButton.end())
        dispatchEvent(found->second);
}

bool AbstractSC::isExistScreenListSearchObj() {
    if (!ScreenList::forSearchObj) AlertController::displayNoSearchRefinmentAlert();
    return ScreenList::forSearchObj.has_value();
}

void AbstractSC::setTitle(const QString& title, std::string_view extraStyleName) {
    _titleLabelInHeaderCenterItems->addStyleName(extraStyleName);
    _titleLabelInHeaderCenterItems->setText(title);
    _titleLabelInHeaderCenterItems->setShown(true);
}

void AbstractSC::setTitleWithIcon(std::string_view icon, const QString& title) {
    // add appends the picture behind the title label, so it is moved to index 0 to stand before
    // it.
    _headerCenterItems->setChildIndex(_headerCenterItems->add<Image>(CustomTheme::texture(icon)), 0);
    setTitle(title);
}

// Leaves the ordinary title label hidden and adds a group of its own beside it.
Label& AbstractSC::setTitleWithNote(std::string_view titleStyleName, const QString& title,
                                    std::string_view noteStyleName, const QString& note) {
    auto& group = _headerCenterItems->add<LayoutGroup>(VerticalLayout{.gap = 10, .align = Align::Center});
    group.setPercentWidth(100);
    group.add<Label>(titleStyleName, title);
    return group.add<Label>(noteStyleName, note);
}

// Stores no event for the button, so a subclass must handle the press itself.
void AbstractSC::useRightButton(std::string_view styleName) {
    _utilBtnFooterRightItems->addStyleName(styleName);
    _utilBtnFooterRightItems->onTriggered(this, &AbstractSC::button_triggerdHandeler);
}

void AbstractSC::removeRightButton() {
    // The member becomes null, so neither this nor useRightButton may be called afterwards.
    std::exchange(_utilBtnFooterRightItems, nullptr)->dispose();
}

void AbstractSC::removeBackButton() {
    // The map is keyed by address: a stale entry could pass its event to a later button allocated
    // at the same place.
    _eventOfButton.erase(_backBtnInFooterLeftItems);
    std::exchange(_backBtnInFooterLeftItems, nullptr)->dispose();
}

void AbstractSC::raiseFooter() {
    footer().setBackgroundSkin(Skin::solid(CustomTheme::FOOTER_COLOR, {Stage::WIDTH, 210}));
}

Button& AbstractSC::addButton(LayoutGroup& parent, std::string_view styleName, const QString& label) {
    auto& button = parent.add<Button>(styleName);
    if (!label.isEmpty()) button.setLabel(label);
    button.onTriggered(this, &AbstractSC::button_triggerdHandeler);
    return button;
}

Button& AbstractSC::addNavigationButton(LayoutGroup& parent, std::string_view styleName, std::string_view event,
                                        const QString& label) {
    Button& button = addButton(parent, styleName, label);
    // The map keeps a view, not a copy, so the event's text must outlive the screen, as the
    // ScreenList constants do.
    _eventOfButton[&button] = event;
    return button;
}

LayoutGroup& AbstractSC::addColumn(qreal gap) {
    auto& column = add<LayoutGroup>(VerticalLayout{.gap = gap, .align = Align::Stretch});
    column.setPercentWidth(90);
    return column;
}

void AbstractSC::removeTopPadding() {
    // Replaces the whole layout, so the gap and alignment from initialize are repeated and only
    // the bottom padding of 40 is kept.
    setLayout(VerticalLayout{.gap = CONTENT_GAP, .align = Align::Center, .padding = {.bottom = CONTENT_GAP}});
}

}  // namespace mirea
