#pragma once

#include "kit/controls/Control.h"
#include "kit/layout/Layout.h"

namespace mirea {

/// Holds other controls and places them by a layout. To take one out, dispose it.
class LayoutGroup : public Control {
public:
    static constexpr std::string_view STYLE_TOOLBAR = "kit-toolbar-layout-group";

    explicit LayoutGroup(const Layout& layout = AnchorLayout{}) : _layout(layout) {}

    /// Makes a control, with a style name first if it has one, and adds it as the last child.
    template <class T, class... Args>
    T& add(Args&&... args) {
        return addPart<T>(std::forward<Args>(args)...);
    }
    template <class T>
    T& addChild(std::unique_ptr<T> child) {
        return adopt(std::move(child));
    }
    const std::vector<Control*>& items() const { return parts(); }
    void setChildIndex(Control& child, std::size_t index) { movePart(child, index); }

    const Layout& layout() const { return _layout; }
    void setLayout(const Layout& layout);

protected:
    std::type_index styleKind() const override { return typeid(LayoutGroup); }
    qreal contentWidth() override;
    qreal contentHeight(qreal width) override;
    void layOut() override;

private:
    std::vector<Control*> shownItems() const;

    Layout _layout;
};

}  // namespace mirea
