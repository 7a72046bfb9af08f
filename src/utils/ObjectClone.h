#pragma once

#include "platform/Serialisation.h"

namespace mirea {

/// Makes deep copies, which share nothing with their original.
struct ObjectClone {
    static Value clone(const Value& value) { return deserialise(serialise(value)); }
    static Record clone(const Record& record) { return clone(Value(record)).record(); }
};

}  // namespace mirea
