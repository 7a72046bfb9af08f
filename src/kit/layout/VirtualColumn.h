#pragma once

#include <QtGlobal>

#include <vector>

namespace mirea {

/// Where the rows of a long column stand when only some have been measured. The others count as high as the first
/// one that was. Every question takes logarithmic time.
class VirtualColumn {
public:
    /// From `first` up to, but without, `end`.
    struct Range {
        int first = 0;
        int end = 0;
    };

    /// Forgets every measure.
    void reset(int rowCount);
    void setGap(qreal gap) { _gap = gap; }
    /// Makes every row as high as the highest that was measured.
    void setUniform(bool uniform) { _isUniform = uniform; }

    bool hasEstimate() const { return _estimate > 0; }
    /// Gives whether that moved anything.
    bool setHeight(int row, qreal height);

    qreal top(int row) const;
    qreal height(int row) const { return top(row + 1) - top(row) - _gap; }
    qreal bottom() const { return rowCount() > 0 ? top(rowCount()) - _gap : 0; }
    Range rowsBetween(qreal from, qreal to) const;

    /// Keeps this row where it is when one above it turns out higher or lower: the column's top drifts instead.
    void holdStill(int row) { _heldRow = row; }
    /// Puts the column's top back at 0, and gives where it had drifted to.
    qreal takeDrift() { return std::exchange(_drift, 0); }

private:
    int rowCount() const { return static_cast<int>(_excess.size()); }
    int rowAt(qreal y) const;

    /// By how much the rows exceed the estimate, as a binary indexed tree of partial sums.
    std::vector<qreal> _excess;
    qreal _estimate = 0;
    qreal _gap = 0;
    bool _isUniform = false;
    int _heldRow = 0;
    qreal _drift = 0;
};

}  // namespace mirea
