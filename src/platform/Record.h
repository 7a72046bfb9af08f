#pragma once

#include <QString>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace mirea {

class Value;

/// A map from text keys to values, in the order in which the keys were first set. Copies are cheap and independent.
class Record {
public:
    struct Member;

    Record() = default;
    Record(std::initializer_list<Member> members);

    /// The value under `key`; an absent one when the record lacks the key.
    const Value& operator[](std::string_view key) const;
    /// The value under `key` as display text: "" when it is absent or null.
    QString text(std::string_view key) const;
    bool contains(std::string_view key) const;

    /// Sets or replaces a member. A key set to an absent value is held, but has no value.
    void set(std::string_view key, Value value);
    /// Sets every member of `other`.
    void merge(const Record& other);
    void remove(std::string_view key);
    /// Makes room for that many members at once.
    void reserve(std::size_t count);

    bool empty() const { return size() == 0; }
    std::size_t size() const;
    const Member* begin() const;
    const Member* end() const;

    /// Equal members, in any order.
    bool operator==(const Record& other) const;

private:
    class Table;

    const Member* find(std::string_view key) const;
    Table& ownTable();

    std::shared_ptr<Table> _table;
};

/// What a record holds under one key: anything that JSON can say, or nothing at all (absent).
class Value {
public:
    using List = std::vector<Value>;

    Value() = default;
    Value(std::nullptr_t) : _data(nullptr) {}
    Value(bool flag) : _data(flag) {}
    Value(int number) : _data(static_cast<double>(number)) {}
    Value(double number) : _data(number) {}
    Value(const char* text) : _data(QString::fromUtf8(text)) {}
    Value(QString text) : _data(std::move(text)) {}
    Value(List list) : _data(std::move(list)) {}
    Value(Record record) : _data(std::move(record)) {}
    /// A text in UTF-8, which is not decoded until it is read: for long texts that seldom are.
    static Value undecoded(QByteArray utf8);

    bool isAbsent() const { return std::holds_alternative<std::monostate>(_data); }
    bool isNull() const { return std::holds_alternative<std::nullptr_t>(_data); }
    /// Neither absent nor null.
    bool hasValue() const { return !isAbsent() && !isNull(); }
    bool isBool() const { return std::holds_alternative<bool>(_data); }
    bool isNumber() const { return std::holds_alternative<double>(_data); }
    bool isText() const { return std::holds_alternative<QString>(_data) || std::holds_alternative<QByteArray>(_data); }
    bool isList() const { return std::holds_alternative<List>(_data); }
    bool isRecord() const { return std::holds_alternative<Record>(_data); }

    /// As display text: a number in plain decimal, a list as its elements joined by ",", and "" for an absent value,
    /// null and a record.
    QString text() const;
    /// The number, or 0 for a value of another kind.
    double number() const;
    /// The list, or an empty one for a value of another kind.
    const List& list() const;
    /// The record, or an empty one for a value of another kind.
    const Record& record() const;
    const Value& operator[](std::string_view key) const { return record()[key]; }

    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, std::nullptr_t, bool, double, QString, QByteArray, List, Record> _data;
};

struct Record::Member {
    std::string key;
    Value value;
};

using Records = std::vector<Record>;

}  // namespace mirea
