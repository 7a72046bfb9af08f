/*
 * Sets a header above scrolling content and a footer, if there is one, below it. `contentHeight`
 * adds the heights of the bars and `viewportRect` takes them off again, so the two have to agree.
 */
#include "kit/controls/Panel.h"

namespace mirea {

Panel::Panel(QString title, std::string_view headerStyleName)
    : _header(*this, headerStyleName, [title = std::move(title)](Header& header) { header.setTitle(title); }) {}

void Panel::setFooterStyleName(std::string_view name) {
    // Costs no extra footer: a Part makes its control on first use, when the real name is in
    // place.
    if (!_footer) _footer.emplace(*this, std::string_view());
    _footer->setStyleName(name);
}

qreal Panel::contentWidth() {
    Control* footer = footerPart();
    const qreal bars = std::max(_header->preferredWidth(), footer ? footer->preferredWidth() : 0);
    // The bars cover the padding, which the content width leaves out: a bar 300 wide with 20 of
    // padding in all asks for 280.
    return std::max(ScrollContainer::contentWidth(), bars - padding().horizontal());
}

qreal Panel::contentHeight(qreal width) {
    const qreal barWidth = width + padding().horizontal();
    return _header->heightForWidth(barWidth) + ScrollContainer::contentHeight(width) + footerHeight(barWidth);
}

void Panel::layOut() {
    _header->place({0, 0, width(), _header->heightForWidth(width())});
    if (Control* footer = footerPart()) {
        footer->place({0, height() - footerHeight(width()), width(), footerHeight(width())});
    }
    ScrollContainer::layOut();
}

QRectF Panel::viewportRect() {
    return Padding{.top = _header->heightForWidth(width()), .bottom = footerHeight(width())}.inside(contentRect());
}

qreal Panel::footerHeight(qreal width) {
    Control* footer = footerPart();
    return footer ? footer->heightForWidth(width) : 0;
}

}  // namespace mirea
