#pragma once

#include "kit/controls/Image.h"
#include "kit/layout/Layout.h"

namespace mirea {

/// A centred row of dots, one for each page, with the current page's marked. A tap to either side of that one moves
/// the mark by a page. Each move, also one made by code, raises CHANGE.
class PageIndicator : public Control {
public:
    /// It takes its look at once, so the gap and the padding that its owner sets stand.
    PageIndicator();

    int pageCount() const { return _pageCount; }
    void setPageCount(int count);
    int selectedIndex() const { return _selectedIndex; }
    /// Goes to the nearest page that there is.
    void setSelectedIndex(int index);

    void setSymbols(const Skin& normal, const Skin& selected);
    void setGap(qreal gap) { assign(_layout.gap, gap); }

protected:
    std::type_index styleKind() const final { return typeid(PageIndicator); }
    void commit() override;
    qreal contentWidth() override { return naturalWidth(_layout, parts()); }
    qreal contentHeight(qreal width) override { return arrange(_layout, parts(), width).size.height(); }
    void layOut() override { placeItems(_layout, parts(), contentRect()); }
    void touchHandler(const Touch& touch) override;

private:
    int _pageCount = 1;
    int _selectedIndex = 0;
    Skin _normalSymbol;
    Skin _selectedSymbol;
    HorizontalLayout _layout{.align = Align::Center, .verticalAlign = Align::Center};
};

}  // namespace mirea
