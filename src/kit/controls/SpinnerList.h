#pragma once

#include "kit/controls/List.h"

namespace mirea {

/// A list that turns like a dial: the row that comes to rest under the overlay in its middle is the selected one.
class SpinnerList : public List {
public:
    explicit SpinnerList(Records dataProvider = {});

    void setSelectionOverlaySkin(const Skin& skin) { _overlay.setBackgroundSkin(skin); }

protected:
    std::type_index styleKind() const override { return typeid(SpinnerList); }
    void commit() override;
    qreal contentHeight(qreal width) override;
    QSizeF layOutContent(QSizeF viewport) override;

private:
    qreal pitch(qreal width);
    void selectRowInMiddle();
    void turnToSelection();

    Image& _overlay;
    /// Zero until a row has been measured.
    qreal _pitch = 0;
};

}  // namespace mirea
