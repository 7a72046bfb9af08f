#include "platform/Json.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace mirea {
namespace {

/// Most texts of a long answer are flags, codes and names that come again and again. This has them share one string.
class TextPool {
public:
    QString textOf(std::string_view utf8) {
        if (utf8.size() > MAX_BYTES) return QString::fromUtf8(utf8.data(), std::ssize(utf8));
        Entry& entry = _entries[std::hash<std::string_view>()(utf8) % _entries.size()];
        if (entry.utf8 != utf8) entry = {std::string(utf8), QString::fromUtf8(utf8.data(), std::ssize(utf8))};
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

/// The length of the UTF-8 sequence that begins at `at`, or 0 where none does: RFC 3629 allows no overlong forms, no
/// surrogates and nothing above U+10FFFF.
std::size_t sequenceLength(const unsigned char* at, const unsigned char* end) {
    const auto continues = [&](std::size_t index, unsigned char low = 0x80, unsigned char high = 0xBF) {
        return index < static_cast<std::size_t>(end - at) && at[index] >= low && at[index] <= high;
    };
    const unsigned char lead = at[0];
    if (lead >= 0xC2 && lead <= 0xDF) return continues(1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        const bool second = lead == 0xE0 ? continues(1, 0xA0) : lead == 0xED ? continues(1, 0x80, 0x9F) : continues(1);
        return second && continues(2) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        const bool second = lead == 0xF0 ? continues(1, 0x90) : lead == 0xF4 ? continues(1, 0x80, 0x8F) : continues(1);
        return second && continues(2) && continues(3) ? 4 : 0;
    }
    return 0;
}

void appendUtf8(std::string& text, char32_t point) {
    const auto byte = [](char32_t bits) { return static_cast<char>(bits); };
    if (point < 0x80) {
        text += byte(point);
    } else if (point < 0x800) {
        text += {byte(0xC0 | point >> 6), byte(0x80 | (point & 0x3F))};
    } else if (point < 0x10000) {
        text += {byte(0xE0 | point >> 12), byte(0x80 | (point >> 6 & 0x3F)), byte(0x80 | (point & 0x3F))};
    } else {
        text += {byte(0xF0 | point >> 18), byte(0x80 | (point >> 12 & 0x3F)), byte(0x80 | (point >> 6 & 0x3F)),
                 byte(0x80 | (point & 0x3F))};
    }
}

/// Reads the text by the grammar of RFC 8259, builds values as it goes, and shows each finished member to the reviver,
/// if there is one.
class Builder {
public:
    explicit Builder(Reviver reviver = {}) : _reviver(std::move(reviver)) {}

    Value read(QByteArrayView text) {
        // Other readers take a zero byte for the end of the text, so none is let through.
        if (text.contains('\0')) throw JsonError("Not JSON: a zero byte");
        _begin = _at = text.data();
        _end = _begin + text.size();
        static constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
        if (std::string_view(_at, _end - _at).starts_with(BYTE_ORDER_MARK)) _at += BYTE_ORDER_MARK.size();
        readValue();
        skipSpace();
        if (_at != _end) fail();
        if (_reviver) _reviver("", _whole);
        return std::move(_whole);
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

    [[noreturn]] void fail() const { throw JsonError("Not JSON at byte " + std::to_string(_at - _begin)); }

    void skipSpace() {
        while (_at != _end && (*_at == ' ' || *_at == '\n' || *_at == '\r' || *_at == '\t')) {
            ++_at;
        }
    }

    /// Skips the spaces, and then `symbol` if it comes next.
    bool skip(char symbol) {
        skipSpace();
        if (_at == _end || *_at != symbol) return false;
        ++_at;
        return true;
    }

    void expect(char symbol) {
        if (!skip(symbol)) fail();
    }

    void readValue() {
        skipSpace();
        if (_at == _end) fail();
        switch (*_at) {
            case '{':
                return readContainer(false);
            case '[':
                return readContainer(true);
            case '"':
                return add(_texts.textOf(readText()));
            case 't':
                return readWord("true", true);
            case 'f':
                return readWord("false", false);
            case 'n':
                return readWord("null", nullptr);
            default:
                return add(readNumber());
        }
    }

    void readContainer(bool isList) {
        if (_open.size() == MAX_DEPTH) throw JsonError("JSON nested too deep");
        ++_at;
        _open.push_back({.isList = isList});
        const char closing = isList ? ']' : '}';
        if (!skip(closing)) {
            do {
                if (!isList) readKey();
                readValue();
            } while (skip(','));
            expect(closing);
        }
        Container container = std::move(_open.back());
        _open.pop_back();
        isList ? add(std::move(container.elements)) : add(std::move(container.members));
    }

    void readKey() {
        skipSpace();
        if (_at == _end || *_at != '"') fail();
        _open.back().key = readText();
        expect(':');
    }

    void readWord(std::string_view word, Value value) {
        if (!std::string_view(_at, _end - _at).starts_with(word)) fail();
        _at += word.size();
        add(std::move(value));
    }

    /// The UTF-8 of a quoted text that begins at the cursor. It lies in the text itself unless it has escapes.
    std::string_view readText() {
        const char* start = ++_at;
        bool hasEscapes = false;
        _unescaped.clear();
        while (true) {
            if (_at == _end) fail();
            const auto byte = static_cast<unsigned char>(*_at);
            if (byte == '"') break;
            if (byte < 0x20) fail();
            if (byte == '\\') {
                hasEscapes = true;
                _unescaped.append(start, _at);
                readEscape();
                start = _at;
            } else if (byte < 0x80) {
                ++_at;
            } else {
                const auto* bytes = reinterpret_cast<const unsigned char*>(_at);
                const std::size_t length = sequenceLength(bytes, bytes + (_end - _at));
                if (length == 0) fail();
                _at += length;
            }
        }
        const std::string_view rest(start, _at - start);
        ++_at;
        if (!hasEscapes) return rest;
        _unescaped += rest;
        return _unescaped;
    }

    void readEscape() {
        if (++_at == _end) fail();
        const char kind = *_at++;
        switch (kind) {
            case '"':
            case '\\':
            case '/':
                _unescaped += kind;
                return;
            case 'b':
                _unescaped += '\b';
                return;
            case 'f':
                _unescaped += '\f';
                return;
            case 'n':
                _unescaped += '\n';
                return;
            case 'r':
                _unescaped += '\r';
                return;
            case 't':
                _unescaped += '\t';
                return;
            case 'u':
                return appendUtf8(_unescaped, readCodePoint());
            default:
                fail();
        }
    }

    /// After "\u": one code unit, or two that make a surrogate pair.
    char32_t readCodePoint() {
        const char32_t unit = readCodeUnit();
        if (unit >= 0xDC00 && unit <= 0xDFFF) fail();
        if (unit < 0xD800 || unit > 0xDBFF) return unit;
        if (_end - _at < 2 || _at[0] != '\\' || _at[1] != 'u') fail();
        _at += 2;
        const char32_t low = readCodeUnit();
        if (low < 0xDC00 || low > 0xDFFF) fail();
        return 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
    }

    char32_t readCodeUnit() {
        if (_end - _at < 4) fail();
        unsigned int unit = 0;
        const auto [end, error] = std::from_chars(_at, _at + 4, unit, 16);
        if (end != _at + 4 || error != std::errc()) fail();
        _at = end;
        return unit;
    }

    double readNumber() {
        const char* start = _at;
        const auto digits = [this] {
            const char* first = _at;
            while (_at != _end && *_at >= '0' && *_at <= '9') {
                ++_at;
            }
            return _at - first;
        };
        if (_at != _end && *_at == '-') ++_at;
        const char* integer = _at;
        const auto integerDigits = digits();
        // One zero, or a number without leading zeros.
        if (integerDigits == 0 || (*integer == '0' && integerDigits > 1)) fail();
        const bool isWhole = _at == _end || (*_at != '.' && *_at != 'e' && *_at != 'E');
        if (_at != _end && *_at == '.' && (++_at, digits() == 0)) fail();
        if (_at != _end && (*_at == 'e' || *_at == 'E')) {
            ++_at;
            if (_at != _end && (*_at == '+' || *_at == '-')) ++_at;
            if (digits() == 0) fail();
        }
        double number = 0;
        const auto [end, error] = std::from_chars(start, _at, number);
        if (error == std::errc::result_out_of_range) {
            // As other readers of JSON do: a number too large for a double is an error, and one too small is zero.
            if (isTooLarge({integer, static_cast<std::size_t>(_at - integer)})) fail();
            return *start == '-' ? -0.0 : 0.0;
        }
        if (end != _at || error != std::errc()) fail();
        // A whole number is read as an integer, which has no minus zero.
        return isWhole && number == 0 ? 0 : number;
    }

    /// Whether a number that a double cannot hold is too large for it, rather than too small. It comes without its
    /// sign, and is not zero.
    static bool isTooLarge(std::string_view number) {
        const std::size_t mark = std::min(number.find_first_of("eE"), number.size());
        long exponent = 0;
        if (mark < number.size()) {
            std::string_view digits = number.substr(mark + 1);
            if (digits.front() == '+') digits.remove_prefix(1);
            // An exponent beyond a long is beyond any double.
            if (std::from_chars(digits.data(), digits.data() + digits.size(), exponent).ec != std::errc())
                return digits.front() != '-';
        }
        // The first digit that is not zero stands for about ten to the power of `shift`.
        const std::string_view mantissa = number.substr(0, mark);
        const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
        const std::size_t first = mantissa.find_first_not_of("0.");
        const long shift = first < point ? static_cast<long>(point - first) : -static_cast<long>(first - point);
        return exponent > -shift;
    }

    void add(Value&& value) {
        if (_open.empty()) {
            _whole = std::move(value);
        } else if (Container& parent = _open.back(); parent.isList) {
            if (_reviver) _reviver(std::to_string(parent.nextIndex++), value);
            if (keepsMembers()) parent.elements.push_back(std::move(value));
        } else {
            if (_reviver) _reviver(parent.key, value);
            if (keepsMembers()) parent.members.set(parent.key, std::move(value));
        }
    }

    bool keepsMembers() const { return !_reviver || !_open.front().isList || _open.size() > 2; }

    Reviver _reviver;
    TextPool _texts;
    const char* _begin = nullptr;
    const char* _at = nullptr;
    const char* _end = nullptr;
    /// The text that is being read, where it has escapes.
    std::string _unescaped;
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
