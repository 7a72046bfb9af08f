#pragma once

#include <stdexcept>

namespace mirea::server {

/// Thrown to turn a request down, with the text that the app shows its user.
class Refusal : public std::runtime_error {
public:
    using runtime_error::runtime_error;

    static Refusal badField(std::string_view field) {
        return Refusal("送信された内容が正しくありません。（" + std::string(field) + "）");
    }
};

}  // namespace mirea::server
