/*
 * Carries a control from changed property to pixels and from mouse event to TRIGGERED. Setters
 * mark the control and its owners dirty, up to the topmost one, which is told through
 * validationNeeded(). validate() then works downwards: prepare() brings the parts up to date,
 * layOut() places them, and each shown part validates itself. Measures are cached until something
 * marks them stale. Owners hold their parts from attach() until dispose() or their own
 * destruction.
 */
#include "kit/controls/Control.h"

#include <QQuickWindow>

#include <cmath>

#include "kit/display/SkinNode.h"
#include "kit/style/StyleRegistry.h"
#include "platform/Clock.h"
#include "platform/guarded.h"

namespace mirea {
namespace {

/// Whether a Flickable around `item` is still in motion from a fling or the wheel.
bool isFlungAlong(const QQuickItem& item) {
    // Climbs through all visual parents. An item without a `moving` property yields an invalid
    // variant, which reads as false.
    const QQuickItem* holder = item.parentItem();
    return holder && (holder->property("moving").toBool() || isFlungAlong(*holder));
}

}  // namespace

Control::~Control() {
    // The parts outlive this by a moment, in which Qt tells them that they are enabled again or have lost the focus.
    for (Control* part : _parts) {
        // Such a notice can end in invalidate(), and markDirty() would then climb into this
        // half-destroyed control.
        part->_owner = nullptr;
    }
}

void Control::addStyleName(std::string_view name) {
    if (name.empty() || hasStyleName(name)) return;
    _styleNames << QString::fromUtf8(name);
    setObjectName(_styleNames.join(' '));
    // A name without a registered look leaves _hasNamedLook false, so the default look still
    // applies later.
    if (const auto* look = StyleRegistry::current().find(styleKind(), name)) {
        _hasNamedLook = true;
        (*look)(*this);
    }
}

bool Control::hasStyleName(std::string_view name) const {
    return _styleNames.contains(QString::fromUtf8(name));
}

void Control::ensureInitialized() {
    // The flag is set before initialize() runs, so a nested call returns at once.
    if (std::exchange(_isInitialized, true)) return;
    initialize();
    // The named look is already in place, and the default would overwrite what it and the owner
    // have set.
    if (_hasNamedLook) return;
    if (const auto* look = StyleRegistry::current().find(styleKind(), StyleRegistry::DEFAULT)) (*look)(*this);
}

void Control::setBackgroundSkin(const Skin& skin) {
    if (skin == _background) return;
    // Only the skin's size counts in measuring. A skin of equal size needs just a repaint.
    if (skin.size != _background.size) markDirty(true);
    _background = skin;
    setFlag(ItemHasContents);
    update();
}

void Control::setFilter(const Filter& filter) {
    _filter = filter;
    if (flags() & ItemHasContents) update();
}

void Control::setFixedSize(qreal width, qreal height) {
    setFixedWidth(width);
    setFixedHeight(height);
}

void Control::setAnchors(const Anchors& anchors) {
    _layoutData.anchors = anchors;
    markDirty(true);
}

void Control::setShown(bool shown) {
    assign(_isShown, shown);
    setVisible(shown);
}

qreal Control::preferredWidth() {
    prepare();
    if (_fixedWidth) return *_fixedWidth;
    if (!_measuredWidth) {
        const qreal wanted =
            std::max({contentWidth() + _padding.horizontal(), _background.size.width(), _minSize.width()});
        // The maximum is applied last and so beats the minimum: a minimum of 120 with a maximum of
        // 100 gives 100. A fixed width bypasses both.
        _measuredWidth = std::ceil(std::min(wanted, _maxSize.width()));
    }
    return *_measuredWidth;
}

qreal Control::heightForWidth(qreal width) {
    prepare();
    if (_fixedHeight) return *_fixedHeight;
    // Only the latest width is remembered, so asking for two widths in turn measures each time.
    if (!_measuredSize || _measuredSize->width() != width) {
        const qreal content = contentHeight(std::max(0.0, width - _padding.horizontal()));
        const qreal wanted = std::max({content + _padding.vertical(), _background.size.height(), _minSize.height()});
        _measuredSize = {width, std::ceil(std::min(wanted, _maxSize.height()))};
    }
    return _measuredSize->height();
}

void Control::place(const QRectF& frame) {
    // Only the position is rounded; the size stays as the layout gave it.
    setPosition({std::round(frame.x()), std::round(frame.y())});
    setSize(frame.size());
}

void Control::validate() {
    // Laying out may make or change parts, which then need another pass.
    constexpr int MAX_PASSES = 8;
    for (int pass = 0; pass < MAX_PASSES && _needsLayout && !_isDisposed; ++pass) {
        prepare();
        // Cleared before layOut(), so that a change made during layout sets it again and brings
        // another pass.
        _needsLayout = false;
        layOut();
        // A copy, since validating a part may add or remove parts. Hidden parts stay dirty until
        // they are shown.
        for (Control* part : std::vector(_parts)) {
            if (part->_isShown) part->validate();
        }
    }
}

void Control::setTouchable(bool touchable) {
    setAcceptedMouseButtons(touchable ? Qt::LeftButton : Qt::NoButton);
}

void Control::blockInput() {
    setTouchable(true);
    _blocksWheel = true;
}

bool Control::contains(const QPointF& point) const {
    // The area grows evenly around the centre: a control of 20 by 20 with a minimum of 44 takes
    // touches from -12 to 32 on both axes.
    QRectF area({}, size().expandedTo(_minTouchSize));
    area.moveCenter(boundingRect().center());
    return area.contains(point);
}

void Control::dispose() {
    // Set first, so that a DISPOSED handler calling dispose() again returns here, and the parts
    // below see that their owner is going and stay attached to it.
    if (std::exchange(_isDisposed, true)) return;
    dispatchEvent(DISPOSED);
    removeAllEventListeners();
    Clock::current().cancelCalls(this);
    for (Control* part : std::vector(_parts)) {
        part->dispose();
    }

    // The parts of a disposed control leave and die with it.
    if (!_owner || _owner->_isDisposed) return;
    // The link is cut before the item leaves the scene, so invalidations during the removal no
    // longer climb to the former owner. The owner is told once, at the end.
    Control& owner = *std::exchange(_owner, nullptr);
    std::erase(owner._parts, this);
    setParentItem(nullptr);
    deleteLater();
    owner.invalidate();
    owner.partRemoved();
}

void Control::touchHandler(const Touch& touch) {
    if (touch.phase == Touch::Phase::Ended && touch.inside) dispatchEvent(TRIGGERED);
}

void Control::invalidate() {
    _isCommitted = false;
    markDirty(true);
}

void Control::invalidateLayout() {
    markDirty(false);
}

void Control::movePart(Control& part, std::size_t index) {
    std::erase(_parts, &part);
    // The index counts without the part itself, and one past the end means last. Moving A in [A,
    // B, C] to 1 gives [B, A, C], and A is then stacked before C.
    _parts.insert(_parts.begin() + std::min(std::ptrdiff_t(index), std::ssize(_parts)), &part);
    if (&part != _parts.back()) {
        part.stackBefore(_parts[index + 1]);
    } else if (_parts.size() > 1) {
        part.stackAfter(_parts[_parts.size() - 2]);
    }
    invalidate();
}

QSGNode* Control::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* /*data*/) {
    // The node is rebuilt on each update, so the old one has to go even when nothing is left to
    // draw.
    delete oldNode;
    if (_background.isEmpty() || size().isEmpty()) return nullptr;
    // Mapping a unit square picks up the scale of the ancestors: a scale of 1.5 on a screen with
    // ratio 2 gives 3.
    const qreal pixelsPerUnit = mapRectToScene({0, 0, 1, 1}).width() * window()->effectiveDevicePixelRatio();
    auto node = std::make_unique<SkinNode>();
    if (!_filter.isEmpty()) {
        const QSize whole = size().toSize();
        node->add(*window(), Skin::stretched(_filter.render(_background, whole)), _filter.bounds(whole), pixelsPerUnit);
    }
    node->add(*window(), _background, boundingRect(), pixelsPerUnit);
    return node.release();
}

void Control::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() == oldGeometry.size()) return;
    _needsLayout = true;
    if (flags() & ItemHasContents) update();
}

void Control::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    // What commit() picks may depend on being enabled, as a button's skins do.
    if (change == ItemEnabledHasChanged) invalidate();
}

void Control::mousePressEvent(QMouseEvent* event) {
    // Such a touch only stops the content. The Flickable itself keeps it back only above a certain speed.
    if (isFlungAlong(*this)) return;
    // Moves and releases are reported only while this is set, so a press that was ignored above
    // has no later phases either.
    _isTouched = true;
    reportTouch(Touch::Phase::Began, event->position());
}

void Control::mouseMoveEvent(QMouseEvent* event) {
    if (_isTouched) reportTouch(Touch::Phase::Moved, event->position());
}

void Control::mouseReleaseEvent(QMouseEvent* event) {
    if (std::exchange(_isTouched, false)) reportTouch(Touch::Phase::Ended, event->position());
}

void Control::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press has been reported already; this only keeps the event from what lies below.
    event->accept();
}

void Control::mouseUngrabEvent() {
    // Something else, such as a Flickable, has taken the touch over. After a normal release the
    // flag is already clear, so no Cancelled follows Ended.
    if (std::exchange(_isTouched, false)) reportTouch(Touch::Phase::Cancelled);
}

void Control::wheelEvent(QWheelEvent* event) {
    event->setAccepted(_blocksWheel);
}

void Control::attach(Control& part, QQuickItem& host) {
    part._owner = this;
    part.setParent(this);
    part.setParentItem(&host);
    _parts.push_back(&part);
    markDirty(true);
}

void Control::prepare() {
    ensureInitialized();
    // Marked as done beforehand, so that measuring from inside commit() does not start it again.
    if (std::exchange(_isCommitted, true)) return;
    commit();
    // Setters called in commit() may have cleared the flag through invalidate(). Without this line
    // such a control would commit again at every measuring.
    _isCommitted = true;
}

void Control::markDirty(bool remeasure) {
    // The climb does not stop at an owner that is already dirty, since its cached measures may
    // have been refilled meanwhile.
    for (Control* control = this; control; control = control->_owner) {
        control->_needsLayout = true;
        if (remeasure) {
            control->_measuredWidth.reset();
            control->_measuredSize.reset();
        }
        if (!control->_owner) control->validationNeeded();
    }
}

void Control::reportTouch(Touch::Phase phase, QPointF position) {
    if (_isDisposed) return;
    // A cancelled touch has no real position, so it never counts as inside.
    guarded([&] { touchHandler({phase, position, phase != Touch::Phase::Cancelled && contains(position)}); });
}

}  // namespace mirea
