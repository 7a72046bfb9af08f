/*
 * Decodes a form-encoded body into a map of texts and reads checked values from it. The readers
 * build on text(), so a missing field and an empty one are treated alike.
 */
#include "api/Form.h"

#include <QByteArray>

#include <algorithm>
#include <charconv>
#include <sstream>

#include "api/Refusal.h"

namespace mirea::server {
namespace {

// A separator at the end adds no empty part: "1,2," gives two parts and an empty text none, but
// "1,,2" gives three.
std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::istringstream stream{std::string(text)};
    for (std::string part; std::getline(stream, part, separator);)
        parts.push_back(part);
    return parts;
}

std::string decode(const std::string& encoded) {
    // Plus signs are replaced first, so that an encoded one survives: "a+b%2Bc" becomes "a b+c".
    const QByteArray bytes = QByteArray::fromPercentEncoding(QByteArray::fromStdString(encoded).replace('+', ' '));
    if (!bytes.isValidUtf8()) throw Refusal("使用できない文字が含まれています。");
    return bytes.toStdString();
}

template <class Number>
Number read(const Form& form, std::string_view key, Number least, Number most) {
    const std::string text = form.text(key);
    const char* end = text.data() + text.size();
    Number number{};
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    const bool inRange = number >= least && number <= most;
    // The whole text must be the number, so "12px", " 5" and an empty text are refused. NaN fails
    // both comparisons and is refused too.
    if (error != std::errc() || stop != end || !inRange) throw Refusal::badField(key);
    return number;
}

}  // namespace

Form Form::parse(std::string_view body) {
    Fields fields;
    for (const std::string& pair : split(body, '&')) {
        const std::size_t equals = pair.find('=');
        // Splitting comes before decoding, so encoded separators stay part of the text. Only the
        // first equals sign counts: "a=b=c" stores "b=c" under "a". A repeated key keeps its last
        // value, and a pair without an equals sign is skipped.
        if (equals != std::string::npos) fields[decode(pair.substr(0, equals))] = decode(pair.substr(equals + 1));
    }
    return Form(std::move(fields));
}

Form::Fields Form::only(Keys keys) const {
    Fields fields;
    for (const std::string_view key : keys) {
        if (has(key)) fields.emplace(key, text(key));
    }
    return fields;
}

std::string Form::text(std::string_view key) const {
    const auto found = _fields.find(key);
    return found == _fields.end() ? "" : found->second;
}

std::string Form::required(std::string_view key) const {
    if (!has(key)) throw Refusal("必要な項目が入力されていません。（" + std::string(key) + "）");
    return text(key);
}

std::string Form::oneOf(std::string_view key, std::initializer_list<std::string_view> choices) const {
    // A caller makes the field optional by listing "" among the choices.
    if (std::ranges::find(choices, text(key)) == choices.end()) throw Refusal::badField(key);
    return text(key);
}

double Form::number(std::string_view key, double least, double most) const {
    return read(*this, key, least, most);
}

int Form::integer(std::string_view key, int least, int most) const {
    return read(*this, key, least, most);
}

std::vector<std::string> Form::list(std::string_view key) const {
    return split(text(key), ',');
}

}  // namespace mirea::server
