#pragma once

#include "kit/controls/Control.h"

namespace mirea {

/// A part of a control whose style name the control's look may replace. It is made when it is first needed, and anew
/// after its name has changed, so it never carries anything of an earlier look.
template <class T>
class Part {
public:
    /// `setUp` prepares each new part after it has taken its look.
    Part(Control& owner, std::string_view styleName, std::function<void(T&)> setUp = {})
        : _owner(owner), _styleName(styleName), _setUp(std::move(setUp)) {}

    T& operator*() {
        if (!_part) {
            _part = &_owner.addPart<T>(_styleName);
            if (_setUp) _setUp(*_part);
        }
        return *_part;
    }
    T* operator->() { return &**this; }

    void setStyleName(std::string_view styleName) {
        if (styleName == _styleName) return;
        _styleName = styleName;
        if (_part) std::exchange(_part, nullptr)->dispose();
        _owner.invalidate();
    }

private:
    Control& _owner;
    std::string _styleName;
    std::function<void(T&)> _setUp;
    T* _part = nullptr;
};

}  // namespace mirea
