/*
 * Puts a button, a text field and another button in a row. The buttons move the value of the range
 * by its step, and `commit` writes that value into the field.
 */
#pragma once

#include "kit/controls/Button.h"
#include "kit/controls/RangeControl.h"
#include "kit/controls/TextInput.h"

namespace mirea {

/// A number between two buttons that take it one step down and one step up.
class NumericStepper : public RangeControl {
public:
    static constexpr std::string_view STYLE_TEXT_INPUT = "kit-numeric-stepper-text-input";
    static constexpr std::string_view STYLE_DECREMENT_BUTTON = "kit-numeric-stepper-decrement-button";
    static constexpr std::string_view STYLE_INCREMENT_BUTTON = "kit-numeric-stepper-increment-button";

    explicit NumericStepper(const Range& range = {.maximum = 100, .step = 1});

    void setButtonLabels(const QString& decrement, const QString& increment);

protected:
    std::type_index styleKind() const override { return typeid(NumericStepper); }
    void commit() override;
    // Both measures and `layOut` use the same `ROW` and parts, so that the size asked for fits
    // what is placed.
    qreal contentWidth() override { return naturalWidth(ROW, parts()); }
    qreal contentHeight(qreal width) override { return arrange(ROW, parts(), width).size.height(); }
    void layOut() override { placeItems(ROW, parts(), contentRect()); }

private:
    static constexpr HorizontalLayout ROW{.verticalAlign = Align::Stretch};

    // The order of these three members matters: each adds its part as it is initialised, and the
    // row shows the parts in that order.
    Button& _decrement = addPart<Button>(STYLE_DECREMENT_BUTTON);
    TextInput& _input = addPart<TextInput>(STYLE_TEXT_INPUT);
    Button& _increment = addPart<Button>(STYLE_INCREMENT_BUTTON);
};

}  // namespace mirea
