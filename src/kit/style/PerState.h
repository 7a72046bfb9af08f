#pragma once

#include <optional>

namespace mirea {

enum class ControlState { Up, Down, Disabled, Focused };

/// A skin, an icon or a text format for each state of a control. `up` serves wherever no other entry does.
template <class T>
struct PerState {
    /// A selected control shows the entry for its state and selected, else `selected`; any other the entry for its
    /// state.
    const T& pick(ControlState state, bool isSelected = false) const {
        const std::optional<T>* entry = nullptr;
        switch (state) {
            case ControlState::Up:
                break;
            case ControlState::Down:
                entry = isSelected ? &selectedDown : &down;
                break;
            case ControlState::Disabled:
                entry = isSelected ? &selectedDisabled : &disabled;
                break;
            case ControlState::Focused:
                entry = &focused;
                break;
        }
        if (entry && *entry) return **entry;
        return isSelected && selected ? *selected : up;
    }

    bool operator==(const PerState&) const = default;

    T up{};
    std::optional<T> down{};
    std::optional<T> disabled{};
    std::optional<T> focused{};
    std::optional<T> selected{};
    std::optional<T> selectedDown{};
    std::optional<T> selectedDisabled{};
};

}  // namespace mirea
