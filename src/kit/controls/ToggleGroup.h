#pragma once

#include "kit/controls/Control.h"

namespace mirea {

class Radio;

/// Keeps at most one of its radios chosen. It raises CHANGE once for each new choice, made by a tap or by code.
class ToggleGroup : public QObject, public EventDispatcher {
public:
    static constexpr std::string_view CHANGE = Control::CHANGE;
    static constexpr int NONE = -1;

    enum class Selection {
        /// The first radio is chosen as it joins, and the choice cannot be cleared.
        Required,
        Optional,
    };

    explicit ToggleGroup(Selection selection = Selection::Required) : _selection(selection) {}

    template <class Receiver, class Handler>
    void onChange(Receiver* receiver, Handler handler) {
        addEventListener(CHANGE, receiver, std::move(handler));
    }

    bool isSelectionRequired() const { return _selection == Selection::Required; }
    void addItem(Radio& radio);

    int selectedIndex() const { return _selectedIndex; }
    /// An index that no radio has means no choice.
    void setSelectedIndex(int index);
    /// Null without a choice.
    Radio* selectedItem() const;
    /// "" without a choice.
    QString selectedLabel() const;
    /// Chooses the radio with exactly that label. A label that no radio has means no choice.
    void setSelectedLabel(const QString& label);

private:
    void itemChanged(int index);

    Selection _selection;
    QList<QPointer<Radio>> _items;
    int _selectedIndex = NONE;
};

}  // namespace mirea
