/*
 * Turns state, skins, label and icon into parts, and measures and places them. Setters only store
 * and invalidate; commit() then picks the entries for the current state. Measuring and layOut()
 * share mainParts(), mainLayout() and accessoryRoom(), so a change to one of these affects both
 * the size asked for and the places given.
 */
#include "kit/controls/Button.h"

namespace mirea {

Button::Button(QString label) : _label(std::move(label)) {
    setTouchable(true);
}

void Button::setWordWrap(bool wrap, int maxLines) {
    assign(_wraps, wrap);
    assign(_maxLines, maxLines);
}

void Button::setGap(qreal gap, qreal minGap) {
    assign(_gap, gap);
    assign(_minGap, minGap);
}

ControlState Button::currentState() const {
    // Disabled wins over down.
    return !isEnabled() ? ControlState::Disabled : _isDown ? ControlState::Down : ControlState::Up;
}

void Button::commit() {
    const ControlState state = currentState();
    setBackgroundSkin(_skins.pick(state, looksSelected()));

    const Skin& icon = _icons.pick(state, looksSelected());
    // The image is made when a state first has an icon. After that it is hidden rather than
    // disposed, so changes of state reuse it.
    if (!_iconImage && !icon.size.isEmpty()) _iconImage = &addPart<Image>();
    if (_iconImage) {
        _iconImage->setBackgroundSkin(icon);
        _iconImage->setShown(!icon.size.isEmpty());
    }

    const bool showsLabel = _hasLabel && !_label.isEmpty();
    if (!_labelRenderer && showsLabel) _labelRenderer = &addPart<TextRenderer>();
    if (_labelRenderer) {
        _labelRenderer->setFormat(_labelFormats.pick(state, looksSelected()));
        _labelRenderer->setWordWrap(_wraps);
        // Until setWordWrap() is called _maxLines is 0, so the limit is handed on only while
        // wrapping.
        if (_wraps) _labelRenderer->setMaxLines(_maxLines);
        _labelRenderer->setText(_label);
        _labelRenderer->setShown(showsLabel);
    }
}

qreal Button::contentWidth() {
    return naturalWidth(mainLayout(leastGap()), mainParts()) + accessoryRoom();
}

qreal Button::contentHeight(qreal width) {
    Control* accessory = accessoryPart();
    // A wrapping label grows higher as it gets narrower, so it is measured in the width that the
    // accessory leaves.
    const qreal main = arrange(mainLayout(leastGap()), mainParts(), width - accessoryRoom()).size.height();
    return std::max(main, accessory ? accessory->preferredSize().height() : 0);
}

void Button::layOut() {
    const QRectF room = contentRect();
    const QRectF main = room.adjusted(0, 0, -accessoryRoom(), 0);
    const std::vector<Control*> items = mainParts();
    // An UNBOUNDED gap takes up all spare width. With 200 of room, items that need 150 and a least
    // gap of 10, spare is 50 and the gap becomes 60. A negative spare counts as 0 below.
    const qreal spare = _gap == UNBOUNDED ? main.width() - naturalWidth(mainLayout(_minGap), items) : 0;
    placeItems(mainLayout(leastGap() + std::max(0.0, spare)), items, main);

    if (Control* accessory = accessoryPart()) {
        placeItems(HorizontalLayout{.align = Align::End, .verticalAlign = Align::Center}, {&accessory, 1}, room);
    }
}

void Button::touchHandler(const Touch& touch) {
    // The down state is cleared before the base class raises TRIGGERED, so a handler finds the
    // button up again.
    setDown(touch.isHeld() && (touch.inside || _keepsDownState));
    Control::touchHandler(touch);
}

Control* Button::iconPart() {
    return _iconImage && _iconImage->isShown() ? _iconImage : nullptr;
}

std::vector<Control*> Button::mainParts() {
    std::vector<Control*> items;
    if (Control* icon = iconPart()) items.push_back(icon);
    if (_labelRenderer && _labelRenderer->isShown()) items.push_back(_labelRenderer);
    if (_iconPosition == IconPosition::Right) std::ranges::reverse(items);
    return items;
}

Layout Button::mainLayout(qreal gap) const {
    if (_iconPosition == IconPosition::Top) {
        return VerticalLayout{.gap = gap, .align = _align, .verticalAlign = _verticalAlign};
    }
    return HorizontalLayout{.gap = gap, .align = _align, .verticalAlign = _verticalAlign};
}

qreal Button::accessoryRoom() {
    Control* accessory = accessoryPart();
    return accessory ? accessory->preferredWidth() + accessoryGap() : 0;
}

}  // namespace mirea
