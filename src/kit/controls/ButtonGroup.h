#pragma once

#include "kit/controls/Button.h"
#include "kit/controls/LayoutGroup.h"

namespace mirea {

/// A set of buttons made from labels and actions: a column of equally wide ones, unless the look sets another layout.
class ButtonGroup : public LayoutGroup {
public:
    static constexpr std::string_view STYLE_BUTTON = "kit-button-group-button";

    struct Item {
        QString label;
        std::function<void()> action{};
    };

    explicit ButtonGroup(std::vector<Item> buttons = {});

    void setButtons(std::vector<Item> buttons);
    /// Sets the gap of the column.
    void setGap(qreal gap) { setLayout(VerticalLayout{.gap = gap, .align = Align::Stretch}); }
    /// The style names hold for buttons that are yet to be shown.
    void setButtonStyleName(std::string_view name) { assign(_buttonStyleName, name); }
    void setFirstButtonStyleName(std::string_view name) { assign(_firstButtonStyleName, name); }

protected:
    std::type_index styleKind() const override { return typeid(ButtonGroup); }
    void commit() override;

private:
    std::vector<Item> _buttons;
    std::string _buttonStyleName{STYLE_BUTTON};
    std::string _firstButtonStyleName;
    bool _isStale = true;
};

}  // namespace mirea
