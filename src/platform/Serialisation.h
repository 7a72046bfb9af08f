#pragma once

#include <QByteArray>

#include <stdexcept>

#include "platform/Record.h"

// Values to bytes and back. Unlike JSON, the bytes keep an absent value apart from null.

namespace mirea {

struct SerialisationError : std::runtime_error {
    SerialisationError() : std::runtime_error("Not a serialised value") {}
};

QByteArray serialise(const Value& value);
/// Throws SerialisationError.
Value deserialise(const QByteArray& bytes);

}  // namespace mirea
