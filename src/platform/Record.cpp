/*
 * Keeps a record's members in a vector, in the order they were first set, and finds them through a
 * hash index of positions in that vector. Copies of a record share one table until one of them is
 * changed, so every change goes through ownTable(). Reading an absent key, or a value as the wrong
 * kind, gives a shared empty object, which lets lookups be chained without checks.
 */
#include "platform/Record.h"

#include <QHashFunctions>
#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <bit>

namespace mirea {

/// The members in their order, with a hash index (open addressing) over their keys.
class Record::Table {
public:
    const std::vector<Member>& members() const { return _members; }

    const Member* find(std::string_view key) const {
        const Slot slot = _slots[slotOf(key)];
        return slot == FREE ? nullptr : &_members[slot];
    }

    void set(std::string_view key, Value&& value) {
        Slot& slot = _slots[slotOf(key)];
        if (slot != FREE) {
            _members[slot].value = std::move(value);
            return;
        }
        // The position of the member appended next. It must be stored before reserve(), which may
        // rebuild the slots that this reference points into.
        slot = _members.size();
        _members.push_back({std::string(key), std::move(value)});
        // The ninth member makes 18 > 16, so room is made for 18 members, and the index grows to
        // bit_ceil(36) = 64 slots.
        if (_members.size() * 2 > _slots.size()) reserve(_members.size() * 2);
    }

    void reserve(std::size_t count) {
        _members.reserve(count);
        if (count * 2 > _slots.size()) reindex(std::bit_ceil(count * 2));
    }

    void remove(std::string_view key) {
        // The key is copied because the view may point into the very member being erased or moved.
        std::erase_if(_members, [key = std::string(key)](const Member& member) { return member.key == key; });
        // Later members have moved down by one, and a slot merely freed would cut the probe chains
        // that run through it, so the whole index is rebuilt.
        reindex(_slots.size());
    }

private:
    /// An index into the members.
    using Slot = quint32;
    static constexpr Slot FREE = ~Slot();

    /// The slot that holds `key`, or else the free one that it would take.
    std::size_t slotOf(std::string_view key) const {
        // Seeded at random, so that no answer can be made to collide.
        static const std::size_t seed = QHashSeed::globalSeed();
        // With 16 slots the mask is 15: a hash of 35 starts at slot 3, and a probe past slot 15
        // wraps to 0. The search ends because free slots always remain.
        const std::size_t mask = _slots.size() - 1;
        std::size_t at = qHashBits(key.data(), key.size(), seed) & mask;
        while (_slots[at] != FREE && _members[_slots[at]].key != key) {
            at = (at + 1) & mask;
        }
        return at;
    }

    void reindex(std::size_t slotCount) {
        _slots.assign(slotCount, FREE);
        for (Slot index = 0; index < _members.size(); ++index) {
            _slots[slotOf(_members[index].key)] = index;
        }
    }

    std::vector<Member> _members;
    /// A power of two, and never more than half full.
    std::vector<Slot> _slots = std::vector(16, FREE);
};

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
    ownTable().set(key, std::move(value));
}

void Record::merge(const Record& other) {
    // Keys already held keep their place, and new ones follow in the order of `other`.
    for (const auto& [key, value] : other) {
        set(key, value);
    }
}

void Record::remove(std::string_view key) {
    // Checked first, so that a missing key does not cost a copy of a shared table.
    if (contains(key)) ownTable().remove(key);
}

void Record::reserve(std::size_t count) {
    if (count > size()) ownTable().reserve(count);
}

std::size_t Record::size() const {
    return _table ? _table->members().size() : 0;
}

const Record::Member* Record::begin() const {
    return _table ? _table->members().data() : nullptr;
}

const Record::Member* Record::end() const {
    return begin() + size();
}

bool Record::operator==(const Record& other) const {
    // Keys are unique within a record, so equal sizes and a twin for each member here rule out
    // extra members there.
    return size() == other.size() && std::all_of(begin(), end(), [&other](const Member& member) {
               const Member* twin = other.find(member.key);
               return twin && twin->value == member.value;
           });
}

const Record::Member* Record::find(std::string_view key) const {
    return _table ? _table->find(key) : nullptr;
}

Record::Table& Record::ownTable() {
    // The count is 0 without a table, 1 for a sole owner, which changes its table in place, and
    // more when shared. After b = a it is 2, so the first change to b copies the table and leaves
    // a as it was.
    if (_table.use_count() != 1) _table = _table ? std::make_shared<Table>(*_table) : std::make_shared<Table>();
    return *_table;
}

Value Value::undecoded(QByteArray utf8) {
    Value value;
    value._data = std::move(utf8);
    return value;
}

QString Value::text() const {
    if (const auto* utf8 = std::get_if<QByteArray>(&_data)) return QString::fromUtf8(*utf8);
    if (isText()) return std::get<QString>(_data);
    if (isNumber()) return QString::number(number(), 'f', QLocale::FloatingPointShortest);
    if (isBool()) return std::get<bool>(_data) ? "true" : "false";
    QStringList elements;
    // Nested lists flatten: [1,[2,3]] gives "1,2,3". Absent values, null and records also get
    // here, and list() is empty for them.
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
    // Decoded and undecoded texts are different alternatives of the variant, which would compare
    // unequal, so their text is compared. Otherwise the kinds must match: 0 is not equal to false.
    return isText() && other.isText() ? text() == other.text() : _data == other._data;
}

}  // namespace mirea
