#include "platform/Json.h"

#include <nlohmann/json.hpp>

#include <array>

namespace mirea {
namespace {

/// Most texts of a long answer are flags, codes and names that come again and again. This has them share one string.
class TextPool {
public:
    QString textOf(const std::string& utf8) {
        if (utf8.size() > MAX_BYTES) return QString::fromStdString(utf8);
        Entry& entry = _entries[std::hash<std::string>()(utf8) % _entries.size()];
        if (entry.utf8 != utf8) entry = {utf8, QString::fromStdString(utf8)};
        return entry.text;
    }

private:
    static constexpr std::size_t MAX_BYTES = 15;

    struct Entry {
        std::string utf8;
        QString text;
    };

    std::array<Entry, 256> _entries;
};

/// Builds values from the parser's notices, and shows each finished member to the reviver, if there is one.
class Builder final : public nlohmann::json::json_sax_t {
public:
    explicit Builder(Reviver reviver = {}) : _reviver(std::move(reviver)) {}

    Value read(QByteArrayView text) {
        // The parser would take a zero byte for the end of the text.
        if (text.contains('\0')) throw JsonError("Not JSON: a zero byte");
        nlohmann::json::sax_parse(text.begin(), text.end(), this);
        if (_reviver) _reviver("", _whole);
        return std::move(_whole);
    }

    bool null() override { return add(nullptr); }
    bool boolean(bool flag) override { return add(flag); }
    bool number_integer(number_integer_t number) override { return add(static_cast<double>(number)); }
    bool number_unsigned(number_unsigned_t number) override { return add(static_cast<double>(number)); }
    bool number_float(double number, const std::string& /*text*/) override { return add(number); }
    bool string(std::string& text) override { return add(_texts.textOf(text)); }
    bool binary(binary_t& /*bytes*/) override { return false; }

    bool start_object(std::size_t /*size*/) override { return open(false); }
    bool key(std::string& key) override {
        _open.back().key = key;
        return true;
    }
    bool end_object() override { return add(close().members); }

    bool start_array(std::size_t /*size*/) override { return open(true); }
    bool end_array() override { return add(close().elements); }

    bool parse_error(std::size_t position, const std::string& /*token*/,
                     const nlohmann::json::exception& /*error*/) override {
        throw JsonError("Not JSON at byte " + std::to_string(position));
    }

private:
    /// Values are copied, compared and destroyed by recursion, which this bounds.
    static constexpr std::size_t MAX_DEPTH = 256;

    struct Container {
        bool isList{};
        Value::List elements{};
        std::size_t nextIndex{};
        Record members{};
        std::string key{};
    };

    bool open(bool isList) {
        if (_open.size() == MAX_DEPTH) throw JsonError("JSON nested too deep");
        _open.push_back({.isList = isList});
        return true;
    }

    Container close() {
        Container container = std::move(_open.back());
        _open.pop_back();
        return container;
    }

    bool add(Value&& value) {
        if (_open.empty()) {
            _whole = std::move(value);
        } else if (Container& parent = _open.back(); parent.isList) {
            if (_reviver) _reviver(std::to_string(parent.nextIndex++), value);
            if (keepsMembers()) parent.elements.push_back(std::move(value));
        } else {
            if (_reviver) _reviver(parent.key, value);
            if (keepsMembers()) parent.members.set(parent.key, std::move(value));
        }
        return true;
    }

    bool keepsMembers() const { return !_reviver || !_open.front().isList || _open.size() > 2; }

    Reviver _reviver;
    TextPool _texts;
    std::vector<Container> _open;
    Value _whole;
};

void walk(std::string_view key, const Value& value, const Reviver& reviver) {
    for (const auto& member : value.record()) {
        walk(member.key, member.value, reviver);
    }
    for (std::size_t index = 0; const Value& element : value.list()) {
        walk(std::to_string(index++), element, reviver);
    }
    reviver(key, value);
}

}  // namespace

Value parseJson(QByteArrayView text) {
    return Builder().read(text);
}

Value parseJson(QByteArrayView text, const Reviver& reviver) {
    Value whole = parseJson(text);
    walk("", whole, reviver);
    return whole;
}

Value streamJson(QByteArrayView text, const Reviver& reviver) {
    return Builder(reviver).read(text);
}

}  // namespace mirea
