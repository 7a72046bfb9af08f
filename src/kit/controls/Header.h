#pragma once

#include "kit/controls/LayoutGroup.h"
#include "kit/controls/TextRenderer.h"

namespace mirea {

/// A bar with a title and three slots for other controls. The centre slot spans the whole bar, under the other two.
class Header : public Control {
public:
    explicit Header(QString title = {});

    LayoutGroup& leftItems() const { return _leftItems; }
    LayoutGroup& centerItems() const { return _centerItems; }
    LayoutGroup& rightItems() const { return _rightItems; }
    /// Between the items of a slot.
    void setGap(qreal gap) { assign(_gap, gap); }
    void setVerticalAlign(Align align) { assign(_verticalAlign, align); }

    void setTitle(const QString& title) { assign(_title, title); }
    void setTitleFormat(const TextFormat& format) { assign(_titleFormat, format); }
    void setTitleAlign(Align align) { assign(_titleAlign, align); }
    void setTitleWordWrap(bool wrap) { assign(_titleWraps, wrap); }
    /// Between the title and the side slots.
    void setTitleGap(qreal gap) { assign(_titleGap, gap); }
    /// Keeps the bar's content clear of the system's status bar, where that lies over the window.
    void setClearsStatusBar(bool clears) { assign(_clearsStatusBar, clears); }

protected:
    std::type_index styleKind() const override { return typeid(Header); }
    void commit() override;
    qreal contentWidth() override;
    qreal contentHeight(qreal width) override;
    void layOut() override;

private:
    /// What the side slots and the status bar leave to the title.
    Padding titleMargins();
    qreal statusBarHeight() const;

    LayoutGroup& _centerItems;
    LayoutGroup& _leftItems;
    LayoutGroup& _rightItems;
    qreal _gap = 0;
    Align _verticalAlign = Align::Center;
    bool _clearsStatusBar = false;

    QString _title;
    TextFormat _titleFormat;
    Align _titleAlign = Align::Center;
    bool _titleWraps = false;
    qreal _titleGap = 0;
    TextRenderer* _titleRenderer = nullptr;
};

}  // namespace mirea
