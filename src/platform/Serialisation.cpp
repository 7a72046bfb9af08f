/*
 * Turns a Value tree into a flat run of bytes and rebuilds it. Each value starts with a one-byte
 * tag, and a list or record adds a 32-bit count before its nested contents. Writing and reading
 * mirror each other and set the same stream version, on which Qt's encoding depends.
 */
#include "platform/Serialisation.h"

#include <QDataStream>
#include <QIODevice>

namespace mirea {
namespace {

// The position of a name is its byte in the stream, so reordering the names would change what
// existing bytes mean. The list [true] becomes 05, 00 00 00 01, 02 01.
enum class Tag : quint8 { Absent, Null, Bool, Number, Text, List, Record };

constexpr auto STREAM_VERSION = QDataStream::Qt_6_0;
constexpr int MAX_DEPTH = 512;

void write(QDataStream& out, const Value& value) {
    if (value.isBool()) {
        out << Tag::Bool << (value == true);
    } else if (value.isNumber()) {
        out << Tag::Number << value.number();
    } else if (value.isText()) {
        out << Tag::Text << value.text();
    } else if (value.isList()) {
        out << Tag::List << static_cast<quint32>(value.list().size());
        for (const Value& element : value.list()) {
            write(out, element);
        }
    } else if (value.isRecord()) {
        out << Tag::Record << static_cast<quint32>(value.record().size());
        for (const auto& member : value.record()) {
            write(out << QByteArray::fromStdString(member.key), member.value);
        }
    } else {
        out << (value.isNull() ? Tag::Null : Tag::Absent);
    }
}

template <class Item>
Item take(QDataStream& in) {
    Item item{};
    // A failed read leaves zero, which as a tag would pass for Absent, so the status is checked
    // after each item.
    if ((in >> item).status() != QDataStream::Ok) throw SerialisationError();
    return item;
}

Value read(QDataStream& in, int depth) {
    // The outermost value has depth 0, so values at depth 512 are still read and those at 513 are
    // refused before the stack grows further.
    if (depth > MAX_DEPTH) throw SerialisationError();
    switch (take<Tag>(in)) {
        case Tag::Absent:
            return {};
        case Tag::Null:
            return nullptr;
        case Tag::Bool:
            return take<bool>(in);
        case Tag::Number:
            return take<double>(in);
        case Tag::Text:
            return take<QString>(in);
        case Tag::List: {
            Value::List list;
            for (auto left = take<quint32>(in); left > 0; --left) {
                list.push_back(read(in, depth + 1));
            }
            return list;
        }
        case Tag::Record: {
            Record record;
            for (auto left = take<quint32>(in); left > 0; --left) {
                // The key is read in a statement of its own because it precedes its value in the
                // stream, and C++ does not fix the order in which arguments are evaluated.
                const std::string key = take<QByteArray>(in).toStdString();
                record.set(key, read(in, depth + 1));
            }
            return record;
        }
    }
    throw SerialisationError();
}

}  // namespace

QByteArray serialise(const Value& value) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(STREAM_VERSION);
    write(out, value);
    return bytes;
}

Value deserialise(const QByteArray& bytes) {
    QDataStream in(bytes);
    in.setVersion(STREAM_VERSION);
    Value value = read(in, 0);
    // Bytes left over after a complete value also count as malformed.
    if (!in.atEnd()) throw SerialisationError();
    return value;
}

}  // namespace mirea
