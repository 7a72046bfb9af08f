#pragma once

#include "kit/controls/Control.h"

namespace mirea {

/// The base of the controls that show a number between two limits. Every change of it raises CHANGE.
class RangeControl : public Control {
public:
    struct Range {
        qreal minimum = 0;
        qreal maximum = 1;
        /// The value keeps to whole steps from the minimum. With 0 it is free.
        qreal step = 0;
    };

    const Range& range() const { return _range; }
    void setRange(const Range& range);
    qreal value() const { return _value; }
    /// Takes the nearest value that the range allows.
    void setValue(qreal value);

protected:
    /// Where the value stands, from 0 at the minimum to 1 at the maximum.
    qreal ratio() const;
    void setRatio(qreal ratio);

private:
    Range _range;
    qreal _value = 0;
};

}  // namespace mirea
