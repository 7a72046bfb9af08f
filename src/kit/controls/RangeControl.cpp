/*
 * Keeps a value within its range and on its steps. Changes go through setValue, which raises
 * CHANGE only when the fitted value differs from the old one.
 */
#include "kit/controls/RangeControl.h"

#include <cmath>

namespace mirea {

void RangeControl::setRange(const Range& range) {
    _range = range;
    invalidate();
    // Fits the old value to the new range, so a narrower range can raise CHANGE.
    setValue(_value);
}

void RangeControl::setValue(qreal value) {
    // From 0 to 10 in steps of 4, a value of 9 becomes 8, but 10 stays 10.
    const auto [minimum, maximum, step] = _range;
    // The maximum stays in reach even when it lies between two steps.
    if (step > 0 && value < maximum) value = minimum + std::round((value - minimum) / step) * step;
    // If the maximum lies below the minimum, the minimum wins; std::clamp would be undefined
    // there.
    value = std::max(minimum, std::min(value, maximum));
    if (value == _value) return;
    assign(_value, value);
    dispatchEvent(CHANGE);
}

qreal RangeControl::ratio() const {
    return _range.maximum > _range.minimum ? (_value - _range.minimum) / (_range.maximum - _range.minimum) : 0;
}

void RangeControl::setRatio(qreal ratio) {
    setValue(std::lerp(_range.minimum, _range.maximum, ratio));
}

}  // namespace mirea
