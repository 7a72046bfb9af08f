#pragma once

#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mirea::server {

/// The fields of a request. A field that was not sent reads as empty; a reader that finds it unfit throws a Refusal.
class Form {
public:
    using Fields = std::map<std::string, std::string, std::less<>>;
    using Keys = std::span<const std::string_view>;

    explicit Form(Fields fields) : _fields(std::move(fields)) {}
    /// Reads a form-encoded body.
    static Form parse(std::string_view body);

    const Fields& fields() const { return _fields; }
    /// Those of the given fields that are not empty.
    Fields only(Keys keys) const;

    bool has(std::string_view key) const { return !text(key).empty(); }
    std::string text(std::string_view key) const;
    std::string required(std::string_view key) const;
    std::string oneOf(std::string_view key, std::initializer_list<std::string_view> choices) const;
    double number(std::string_view key, double least, double most) const;
    int integer(std::string_view key, int least, int most) const;
    /// The parts between commas.
    std::vector<std::string> list(std::string_view key) const;

private:
    Fields _fields;
};

}  // namespace mirea::server
