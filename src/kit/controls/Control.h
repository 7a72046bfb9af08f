#pragma once

#include <QQuickItem>

#include <limits>
#include <memory>
#include <typeindex>

#include "kit/display/Filter.h"
#include "kit/layout/Geometry.h"
#include "platform/EventDispatcher.h"

namespace mirea {

template <class T>
std::unique_ptr<T> make() {
    return std::make_unique<T>();
}

/// Makes a control that has no parent yet. A first argument that is a literal or a string view is its style name; the
/// other arguments go to its constructor.
template <class T, class First, class... Rest>
std::unique_ptr<T> make(First&& first, Rest&&... rest) {
    if constexpr (std::is_convertible_v<First, std::string_view>) {
        auto control = std::make_unique<T>(std::forward<Rest>(rest)...);
        control->addStyleName(first);
        return control;
    } else {
        return std::make_unique<T>(std::forward<First>(first), std::forward<Rest>(rest)...);
    }
}

struct Touch {
    enum class Phase { Began, Moved, Ended, Cancelled };

    bool isHeld() const { return phase == Phase::Began || phase == Phase::Moved; }

    Phase phase;
    /// In the control's own coordinates.
    QPointF position{};
    /// Whether the point is still over the control.
    bool inside = false;
};

/// The base of everything on the stage: a rectangle with a look, a size that its parent's layout asks for, and parts.
///
/// Looks: a named look is applied when its name is given, so what the owner sets afterwards stands. A control that is
/// first shown without one takes its kind's default look then.
///
/// Layout: a setter only invalidates. Once a frame the stage measures (`preferredWidth`, `heightForWidth`) and places
/// what has changed.
class Control : public QQuickItem, public EventDispatcher {
public:
    /// A touch that began on a touchable control ended on it, without scrolling anything.
    static constexpr std::string_view TRIGGERED = "triggered";
    /// The selection or the value changed, by a touch or by code.
    static constexpr std::string_view CHANGE = "change";
    static constexpr std::string_view DISPOSED = "disposed";

    static constexpr qreal UNBOUNDED = std::numeric_limits<qreal>::infinity();

    ~Control() override;

    template <class Receiver, class Handler>
    void onTriggered(Receiver* receiver, Handler handler) {
        addEventListener(TRIGGERED, receiver, std::move(handler));
    }
    template <class Receiver, class Handler>
    void onChange(Receiver* receiver, Handler handler) {
        addEventListener(CHANGE, receiver, std::move(handler));
    }

    // Look

    void addStyleName(std::string_view name);
    bool hasStyleName(std::string_view name) const;
    /// Runs `initialize` and applies the default look now, instead of when the control is first shown.
    void ensureInitialized();

    const Skin& backgroundSkin() const { return _background; }
    void setBackgroundSkin(const Skin& skin);
    void setFilter(const Filter& filter);
    const Padding& padding() const { return _padding; }
    void setPadding(const Padding& padding) { assign(_padding, padding); }
    void setPadding(qreal space) { setPadding(Padding::all(space)); }

    // Size and place

    void setFixedWidth(qreal width) { assign(_fixedWidth, width); }
    void setFixedHeight(qreal height) { assign(_fixedHeight, height); }
    void setFixedSize(qreal width, qreal height);
    bool hasFixedHeight() const { return _fixedHeight.has_value(); }
    QSizeF minSize() const { return _minSize; }
    void setMinSize(qreal width, qreal height) { assign(_minSize, QSizeF(width, height)); }
    void setMaxSize(qreal width, qreal height) { assign(_maxSize, QSizeF(width, height)); }

    const LayoutData& layoutData() const { return _layoutData; }
    void setPercentWidth(qreal percent) { assign(_layoutData.percentWidth, percent); }
    void setPercentHeight(qreal percent) { assign(_layoutData.percentHeight, percent); }
    void setAnchors(const Anchors& anchors);

    /// A control that is not shown keeps its content but takes no room.
    bool isShown() const { return _isShown; }
    void setShown(bool shown);

    qreal preferredWidth();
    qreal heightForWidth(qreal width);
    QSizeF preferredSize() { return {preferredWidth(), heightForWidth(preferredWidth())}; }
    /// Whether a layout may make the control wider or narrower than it would like.
    virtual bool canResize() const { return !_fixedWidth; }
    /// For a parent's `layOut`.
    void place(const QRectF& frame);
    /// Lays out the control and its parts now, if anything has changed.
    void validate();

    // Touch

    /// A touchable control takes the touches on it. The others let them through to what lies below.
    void setTouchable(bool touchable);
    /// Lets neither touches nor the wheel through.
    void blockInput();
    /// Grows the area that takes touches, but not the control, to at least this size.
    void setMinTouchSize(qreal width, qreal height) { _minTouchSize = {width, height}; }
    bool contains(const QPointF& point) const override;

    // Life

    /// The control that this one is a part or a child of.
    Control* owner() const { return _owner; }
    /// Takes the control off the stage and silences it and its parts at once. It is deleted later, so a handler may
    /// dispose its own control and go on running.
    virtual void dispose();
    bool isDisposed() const { return _isDisposed; }

protected:
    /// The kind whose looks this control takes. Every class that has looks of its own names itself here.
    virtual std::type_index styleKind() const { return typeid(Control); }

    /// Runs once, before the control is first measured or shown.
    virtual void initialize() {}
    /// Brings the parts in line with the properties. Runs after `invalidate`, before the next measuring.
    virtual void commit() {}
    /// The size of what lies inside the padding.
    virtual qreal contentWidth() { return 0; }
    virtual qreal contentHeight(qreal /*width*/) { return 0; }
    /// Places the parts.
    virtual void layOut() {}
    /// Raises TRIGGERED for a touch that ends inside.
    virtual void touchHandler(const Touch& touch);

    QRectF contentRect() const { return _padding.inside({{}, size()}); }

    /// Asks for `commit`, new measures and a new layout.
    void invalidate();
    /// Asks for a new layout only.
    void invalidateLayout();
    /// Sets a property, and invalidates when that changes it.
    template <class Field, class T>
    void assign(Field& field, T&& value) {
        if (field == value) return;
        field = std::forward<T>(value);
        invalidate();
    }

    /// Makes a control (with the arguments of `make`) that this one shows and owns until it is disposed.
    template <class T, class... Args>
    T& addPart(Args&&... args) {
        return adopt(make<T>(std::forward<Args>(args)...));
    }
    /// `host` is the item that shows the part, when that is a leaf of this control and not the control itself.
    template <class T>
    T& adopt(std::unique_ptr<T> part, QQuickItem* host = nullptr) {
        attach(*part, host ? *host : *this);
        return *part.release();
    }
    const std::vector<Control*>& parts() const { return _parts; }
    /// Moves a part to another position among the parts.
    void movePart(Control& part, std::size_t index);
    virtual void partRemoved() {}
    /// The topmost control of a tree hears here that something in it needs `validate`.
    virtual void validationNeeded() {}

    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void wheelEvent(QWheelEvent* event) override;

private:
    template <class T>
    friend class Part;

    void attach(Control& part, QQuickItem& host);
    void prepare();
    void markDirty(bool remeasure);
    void reportTouch(Touch::Phase phase, QPointF position = {});

    Control* _owner = nullptr;
    std::vector<Control*> _parts;

    QStringList _styleNames;
    Skin _background;
    Filter _filter;
    Padding _padding;
    LayoutData _layoutData;
    std::optional<qreal> _fixedWidth;
    std::optional<qreal> _fixedHeight;
    QSizeF _minSize{0, 0};
    QSizeF _maxSize{UNBOUNDED, UNBOUNDED};
    QSizeF _minTouchSize{0, 0};

    std::optional<qreal> _measuredWidth;
    /// The last width that `heightForWidth` was asked about, and its answer.
    std::optional<QSizeF> _measuredSize;

    bool _isShown = true;
    bool _isInitialized = false;
    bool _isCommitted = false;
    bool _needsLayout = true;
    bool _isDisposed = false;
    bool _hasNamedLook = false;
    bool _isTouched = false;
    bool _blocksWheel = false;
};

}  // namespace mirea
