#pragma once

#include "kit/controls/List.h"
#include "kit/controls/ListItemRenderer.h"

namespace mirea {

/// A button that shows the chosen one of some records, and opens a pop-up list to choose another. Each change of the
/// choice, by a tap or by code, raises CHANGE; starting on the first row of its first records does not.
class PickerList : public Control {
public:
    static constexpr std::string_view STYLE_BUTTON = "kit-picker-list-button";

    explicit PickerList(Records dataProvider = {});

    const Records& dataProvider() const { return _items; }
    /// Closes the list and starts over, on the first row or without a choice.
    void setDataProvider(Records records);
    void setStartsWithoutChoice(bool without);
    /// The key of a record's text, on the button and in the list.
    void setLabelField(std::string_view key) { assign(_labelField, key); }
    /// What the button says without a choice.
    void setPrompt(const QString& prompt) { assign(_prompt, prompt); }

    /// -1 and null without a choice.
    int selectedIndex() const { return _selectedIndex; }
    const Record* selectedItem() const { return _selectedIndex < 0 ? nullptr : &_items[_selectedIndex]; }
    /// What is no row clears the choice.
    void setSelectedIndex(int index);

    Button& button() { return *_button; }
    void setButtonStyleName(std::string_view name) { _button.setStyleName(name); }
    void setListStyleName(std::string_view name) { _listStyleName = name; }
    /// Runs on each pop-up list after it has taken its look.
    void setListSetUp(std::function<void(List&)> setUp) { _listSetUp = std::move(setUp); }
    /// Between the list, which is centred on the stage, and the stage's edges.
    void setPopUpMargin(qreal margin) { _popUpMargin = margin; }
    /// Opens the list in a callout at the button instead.
    void setUsesCallout(bool uses) { _usesCallout = uses; }

    bool isOpen() const { return _popUp && !_popUp->isDisposed(); }
    void openList();
    void closeList();

protected:
    std::type_index styleKind() const override { return typeid(PickerList); }
    void commit() override;
    qreal contentWidth() override { return _button->preferredWidth(); }
    qreal contentHeight(qreal width) override { return _button->heightForWidth(width); }
    void layOut() override { _button->place(contentRect()); }

private:
    int startIndex() const { return _startsWithoutChoice || _items.empty() ? -1 : 0; }
    std::unique_ptr<List> makeList();
    std::unique_ptr<Control> makeRow();
    /// Each gives the pop-up, which closes when it is disposed.
    Control& showCentered(std::unique_ptr<List> list);
    Control& showInCallout(std::unique_ptr<List> list);

    Records _items;
    int _selectedIndex = -1;
    bool _startsWithoutChoice = false;
    std::string _labelField{ListItemRenderer::DEFAULT_LABEL_FIELD};
    QString _prompt;

    Part<Button> _button;
    std::string _listStyleName;
    std::function<void(List&)> _listSetUp;
    qreal _popUpMargin = 40;
    bool _usesCallout = false;
    QPointer<Control> _popUp;
};

}  // namespace mirea
