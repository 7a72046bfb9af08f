#pragma once

#include "kit/controls/Header.h"
#include "kit/controls/ScrollContainer.h"

namespace mirea {

/// Scrolling content under a header and, if it has one, over a footer. Both bars lie outside the padding.
class Panel : public ScrollContainer {
public:
    static constexpr std::string_view STYLE_HEADER = "kit-panel-header";

    explicit Panel(QString title = {}) : Panel(std::move(title), STYLE_HEADER) {}

    Header& header() { return *_header; }
    /// Replaces the header by an empty one with that style name.
    void setHeaderStyleName(std::string_view name) { _header.setStyleName(name); }

    /// Only for a panel that was given one.
    Header& footer() { return **_footer; }
    /// Gives the panel an empty footer bar with that style name.
    void setFooterStyleName(std::string_view name);

protected:
    Panel(QString title, std::string_view headerStyleName);

    std::type_index styleKind() const override { return typeid(Panel); }
    qreal contentWidth() override;
    qreal contentHeight(qreal width) override;
    void layOut() override;
    QRectF viewportRect() override;

    /// The part that stands below the content, if any.
    virtual Control* footerPart() { return _footer ? &footer() : nullptr; }

private:
    qreal footerHeight(qreal width);

    Part<Header> _header;
    std::optional<Part<Header>> _footer;
};

}  // namespace mirea
