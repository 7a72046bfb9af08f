#include "platform/Record.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>

namespace mirea {

Record::Record(std::initializer_list<Member> members) {
    for (const auto& [key, value] : members) {
        set(key, value);
    }
}

const Value& Record::operator[](std::string_view key) const {
    static const Value absent;
    const Member* member = find(key);
    return member ? member->value : absent;
}

QString Record::text(std::string_view key) const {
    return (*this)[key].text();
}

bool Record::contains(std::string_view key) const {
    return find(key) != nullptr;
}

void Record::set(std::string_view key, Value value) {
    auto& members = ownMembers();
    if (const Member* member = find(key)) {
        members[member - begin()].value = std::move(value);
    } else {
        members.push_back({std::string(key), std::move(value)});
    }
}

void Record::merge(const Record& other) {
    for (const auto& [key, value] : other) {
        set(key, value);
    }
}

void Record::remove(std::string_view key) {
    std::erase_if(ownMembers(), [key](const Member& member) { return member.key == key; });
}

std::size_t Record::size() const {
    return _members ? _members->size() : 0;
}

const Record::Member* Record::begin() const {
    return _members ? _members->data() : nullptr;
}

const Record::Member* Record::end() const {
    return begin() + size();
}

bool Record::operator==(const Record& other) const {
    return size() == other.size() && std::all_of(begin(), end(), [&other](const Member& member) {
               const Member* twin = other.find(member.key);
               return twin && twin->value == member.value;
           });
}

const Record::Member* Record::find(std::string_view key) const {
    const Member* found = std::find_if(begin(), end(), [key](const Member& member) { return member.key == key; });
    return found == end() ? nullptr : found;
}

std::vector<Record::Member>& Record::ownMembers() {
    if (_members.use_count() != 1) _members = std::make_shared<std::vector<Member>>(begin(), end());
    return *_members;
}

QString Value::text() const {
    if (isText()) return std::get<QString>(_data);
    if (isNumber()) return QString::number(number(), 'f', QLocale::FloatingPointShortest);
    if (isBool()) return std::get<bool>(_data) ? "true" : "false";
    QStringList elements;
    for (const Value& element : list()) {
        elements << element.text();
    }
    return elements.join(',');
}

double Value::number() const {
    return isNumber() ? std::get<double>(_data) : 0;
}

const Value::List& Value::list() const {
    static const List none;
    return isList() ? std::get<List>(_data) : none;
}

const Record& Value::record() const {
    static const Record none;
    return isRecord() ? std::get<Record>(_data) : none;
}

bool Value::operator==(const Value& other) const {
    return _data == other._data;
}

}  // namespace mirea
