#include "kit/controls/NumericStepper.h"

namespace mirea {

NumericStepper::NumericStepper(const Range& range) {
    setRange(range);
    _input.setPercentWidth(100);
    _decrement.onTriggered(this, [this] { setValue(value() - this->range().step); });
    _increment.onTriggered(this, [this] { setValue(value() + this->range().step); });
}

void NumericStepper::setButtonLabels(const QString& decrement, const QString& increment) {
    _decrement.setLabel(decrement);
    _increment.setLabel(increment);
}

void NumericStepper::commit() {
    // Fewer digits than a double has, so that three steps of 0.1 read 0.3.
    constexpr int DIGITS = 12;
    _input.setText(QString::number(value(), 'g', DIGITS));
}

}  // namespace mirea
