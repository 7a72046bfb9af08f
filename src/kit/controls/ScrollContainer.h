/*
 * Wraps a layout group in a scroller: added children and layouts go to that group, which sits in
 * the moving content host, while the base handles position, input and scroll bars.
 */
#pragma once

#include "kit/controls/LayoutGroup.h"
#include "kit/controls/Scroller.h"

namespace mirea {

/// A layout group that scrolls.
class ScrollContainer : public Scroller {
public:
    static constexpr std::string_view STYLE_TOOLBAR = "kit-toolbar-scroll-container";

    explicit ScrollContainer(const Layout& layout = AnchorLayout{});

    LayoutGroup& content() const { return _content; }
    template <class T, class... Args>
    T& add(Args&&... args) {
        return _content.add<T>(std::forward<Args>(args)...);
    }
    void setLayout(const Layout& layout) { _content.setLayout(layout); }

protected:
    std::type_index styleKind() const override { return typeid(ScrollContainer); }
    // Both ask for room for the full content, not for a viewport, so content overflows only when
    // less is given.
    qreal contentWidth() override { return _content.preferredWidth(); }
    qreal contentHeight(qreal width) override { return _content.heightForWidth(width); }
    QSizeF layOutContent(QSizeF viewport) override;

private:
    LayoutGroup& _content;
};

}  // namespace mirea
