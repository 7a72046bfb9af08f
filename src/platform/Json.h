#pragma once

#include <QByteArrayView>

#include <functional>
#include <stdexcept>

#include "platform/Record.h"

// Reading JSON from UTF-8 bytes.

namespace mirea {

/// The text is not JSON, not UTF-8, or nested absurdly deep. The message never quotes the text.
struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Visits every member of a JSON value: depth first, the members of a value before the member that holds it, the
/// elements of a list under their decimal index, and last the whole value under the key "". It may throw.
using Reviver = std::function<void(std::string_view key, const Value& value)>;

/// Throws JsonError.
Value parseJson(QByteArrayView text);

/// Parses the whole text and then walks it, so that the reviver hears nothing of an unreadable text.
Value parseJson(QByteArrayView text, const Reviver& reviver);

/// For long lists: walks the text while reading it, so the reviver may have run when JsonError is thrown. A top-level
/// list and its elements drop their members once visited, and so are given empty; any other value is given whole.
Value streamJson(QByteArrayView text, const Reviver& reviver);

}  // namespace mirea
