/*
 * Places rows from one shared estimate plus a binary indexed tree of deviations, so a new
 * measurement touches few nodes. setHeight() writes the tree, top() sums it, and rowAt() searches
 * over top().
 */
#include "kit/layout/VirtualColumn.h"

#include <algorithm>
#include <cmath>

namespace mirea {

void VirtualColumn::reset(int rowCount) {
    _excess.assign(rowCount, 0);
    _estimate = 0;
    _heldRow = 0;
    _drift = 0;
}

bool VirtualColumn::setHeight(int row, qreal height) {
    if (!hasEstimate()) _estimate = std::max(1.0, height);
    const qreal growth = height - this->height(row);
    if (std::abs(growth) < 0.01 || (_isUniform && growth < 0)) return false;

    const qreal heldTop = top(_heldRow);
    if (_isUniform) {
        _estimate = height;
    } else {
        // Climbs through the nodes whose sums include this row: with 8 rows, row 2 changes nodes
        // 2, 3 and 7.
        for (int node = row; node < rowCount(); node |= node + 1) {
            _excess[node] += growth;
        }
    }
    _drift += heldTop - top(_heldRow);
    return true;
}

qreal VirtualColumn::top(int row) const {
    qreal y = _drift + row * (_estimate + _gap);
    for (int end = row; end > 0; end &= end - 1) {
        y += _excess[end - 1];
    }
    return y;
}

VirtualColumn::Range VirtualColumn::rowsBetween(qreal from, qreal to) const {
    return rowCount() > 0 ? Range{rowAt(from), rowAt(to) + 1} : Range{};
}

int VirtualColumn::rowAt(qreal y) const {
    int low = 0;
    int high = rowCount() - 1;
    while (low < high) {
        // Rounding up keeps the loop moving: with low 3 and high 4, a middle of 3 could repeat for
        // ever.
        const int middle = (low + high + 1) / 2;
        if (top(middle) <= y) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return low;
}

}  // namespace mirea
