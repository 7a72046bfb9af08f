#pragma once

#include <QtGlobal>

namespace mirea {

/// The base of a service that the whole process shares: the program or a test makes one, and while it exists it is the
/// current one.
template <class Service>
class Current {
public:
    Current(const Current&) = delete;
    Current& operator=(const Current&) = delete;

    static Service& current() {
        if (!_current) qFatal("%s: none has been made", Q_FUNC_INFO);
        return static_cast<Service&>(*_current);
    }

protected:
    Current() { _current = this; }
    ~Current() {
        if (_current == this) _current = nullptr;
    }

private:
    static inline Current* _current = nullptr;
};

}  // namespace mirea
