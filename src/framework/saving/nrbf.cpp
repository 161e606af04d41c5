#include "framework/saving/nrbf.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace {

enum RecordType : uint8_t {
    STREAM_HEADER = 0,
    CLASS_WITH_MEMBERS_AND_TYPES = 5,
    OBJECT_STRING = 6,
    MEMBER_REFERENCE = 9,
    MESSAGE_END = 11,
    LIBRARY = 12,
    ARRAY_SINGLE_PRIMITIVE = 15,
    ARRAY_SINGLE_STRING = 17,
};
enum MemberType : uint8_t { STRING_ARRAY = 6, PRIMITIVE_ARRAY = 7 };
enum PrimitiveType : uint8_t { INT32 = 8, SINGLE = 11 };

enum ObjectId : int { ROOT_ID = 1, LIBRARY_ID, KEYS_ID, VALUES_ID, FIRST_STRING_ID };

constexpr std::string_view LIBRARY_NAME = "Quendrix";
constexpr std::string_view DICTIONARY_CLASS = "Quendrix.Dictionary";
constexpr size_t FIRST_CAPACITY = 256;

using Ints = std::vector<int>;
using Floats = std::vector<float>;
using Strings = std::vector<std::string>;

size_t SizeOf(const Nrbf::List& list) {
    return std::visit([](const auto& items) { return items.size(); }, list);
}

MemberType MemberTypeOf(const Nrbf::List& list) {
    return std::holds_alternative<Strings>(list) ? STRING_ARRAY : PRIMITIVE_ARRAY;
}

PrimitiveType PrimitiveTypeOf(const Nrbf::List& list) {
    return std::holds_alternative<Ints>(list) ? INT32 : SINGLE;
}

class Writer {
public:
    Writer() {
        Byte(STREAM_HEADER);
        Int(ROOT_ID);
        Int(-1);  // no header array
        Int(1);   // version 1.0
        Int(0);
    }

    void DictionaryObject(const Nrbf::Dictionary& dictionary) {
        Byte(LIBRARY);
        Int(LIBRARY_ID);
        Text(LIBRARY_NAME);

        Byte(CLASS_WITH_MEMBERS_AND_TYPES);
        Int(ROOT_ID);
        Text(DICTIONARY_CLASS);
        Int(2);
        Text("Keys");
        Text("Values");
        Byte(MemberTypeOf(dictionary.keys));
        Byte(MemberTypeOf(dictionary.values));
        for (const Nrbf::List* member : {&dictionary.keys, &dictionary.values}) {
            if (MemberTypeOf(*member) == PRIMITIVE_ARRAY) Byte(PrimitiveTypeOf(*member));
        }
        Int(LIBRARY_ID);
        for (int id : {KEYS_ID, VALUES_ID}) {
            Byte(MEMBER_REFERENCE);
            Int(id);
        }
    }

    void Array(int id, const Nrbf::List& list) {
        const bool isPrimitive = MemberTypeOf(list) == PRIMITIVE_ARRAY;
        Byte(isPrimitive ? ARRAY_SINGLE_PRIMITIVE : ARRAY_SINGLE_STRING);
        Int(id);
        Int(static_cast<int>(SizeOf(list)));
        if (isPrimitive) Byte(PrimitiveTypeOf(list));
        std::visit(
            [this](const auto& items) {
                for (const auto& item : items) Item(item);
            },
            list);
    }

    const std::string& Written() const { return _bytes; }

    std::string Finish() {
        Byte(MESSAGE_END);
        _bytes.resize(_capacity);
        return _bytes;
    }

private:
    void Put(std::string_view bytes) {
        _bytes += bytes;
        if (_bytes.size() > _capacity) _capacity = std::max(2 * _capacity, _bytes.size());
    }

    void Byte(uint8_t value) { Put(std::string(1, static_cast<char>(value))); }

    void Int(int value) {
        for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<uint8_t>(value >> shift));
    }

    void Text(std::string_view text) {
        size_t length = text.size();
        for (; length >= 0x80; length >>= 7) Byte(static_cast<uint8_t>(length | 0x80));
        Byte(static_cast<uint8_t>(length));
        Put(text);
    }

    void Item(int value) { Int(value); }
    void Item(float value) { Int(std::bit_cast<int>(value)); }
    void Item(const std::string& value) {
        Byte(OBJECT_STRING);
        Int(_nextStringId++);
        Text(value);
    }

    std::string _bytes;
    size_t _capacity = FIRST_CAPACITY;
    int _nextStringId = FIRST_STRING_ID;
};

struct Malformed {};

void Require(bool condition) {
    if (!condition) throw Malformed{};
}

/// Reads records that follow a known opening. Throws Malformed at the first byte that does not fit.
class Reader {
public:
    Reader(std::string_view bytes, std::string_view opening) : _rest(bytes) {
        Require(Take(opening.size()) == opening);
    }

    Nrbf::List Array(int id) {
        const uint8_t record = Byte();
        Require(Int() == id);
        const int count = Int();
        Require(count >= 0);
        if (record == ARRAY_SINGLE_STRING) return Items<std::string>(count, [this] { return StringObject(); });
        Require(record == ARRAY_SINGLE_PRIMITIVE);
        const uint8_t type = Byte();
        if (type == INT32) return Items<int>(count, [this] { return Int(); });
        Require(type == SINGLE);
        return Items<float>(count, [this] { return std::bit_cast<float>(Int()); });
    }

    void End() { Require(Byte() == MESSAGE_END); }

private:
    std::string_view Take(size_t count) {
        Require(count <= _rest.size());
        const std::string_view taken = _rest.substr(0, count);
        _rest.remove_prefix(count);
        return taken;
    }

    uint8_t Byte() { return static_cast<uint8_t>(Take(1).front()); }

    int Int() {
        uint32_t value = 0;
        for (int shift = 0; shift < 32; shift += 8) value |= uint32_t{Byte()} << shift;
        return static_cast<int>(value);
    }

    std::string StringObject() {
        Require(Byte() == OBJECT_STRING);
        Require(Int() > 0);
        uint64_t length = 0;
        for (int shift = 0;; shift += 7) {
            Require(shift < 35);
            const uint8_t part = Byte();
            length |= uint64_t{part & 0x7Fu} << shift;
            if (part < 0x80) break;
        }
        Require(length <= _rest.size());
        return std::string(Take(static_cast<size_t>(length)));
    }

    /// Grows item by item, so a false count runs out of input before it costs memory.
    template <class T>
    static std::vector<T> Items(int count, auto readItem) {
        std::vector<T> items;
        while (count-- > 0) items.push_back(readItem());
        return items;
    }

    std::string_view _rest;
};

}  // namespace

std::string Nrbf::WriteList(const List& list) {
    Writer writer;
    writer.Array(ROOT_ID, list);
    return writer.Finish();
}

std::string Nrbf::WriteDictionary(const Dictionary& dictionary) {
    Writer writer;
    writer.DictionaryObject(dictionary);
    writer.Array(KEYS_ID, dictionary.keys);
    writer.Array(VALUES_ID, dictionary.values);
    return writer.Finish();
}

std::optional<Nrbf::List> Nrbf::ReadList(std::string_view bytes) try {
    Reader reader(bytes, Writer().Written());
    List list = reader.Array(ROOT_ID);
    reader.End();
    return list;
} catch (Malformed) {
    return std::nullopt;
}

std::optional<Nrbf::Dictionary> Nrbf::ReadDictionary(std::string_view bytes) try {
    // All that comes before the arrays depends only on their kinds, so it is compared, not interpreted.
    const List kinds[] = {Ints{}, Floats{}, Strings{}};
    for (const List& keyKind : kinds) {
        for (const List& valueKind : kinds) {
            Writer opening;
            opening.DictionaryObject({keyKind, valueKind});
            if (!bytes.starts_with(opening.Written())) continue;

            Reader reader(bytes, opening.Written());
            Dictionary dictionary;
            dictionary.keys = reader.Array(KEYS_ID);
            dictionary.values = reader.Array(VALUES_ID);
            reader.End();
            Require(dictionary.keys.index() == keyKind.index() && dictionary.values.index() == valueKind.index());
            Require(SizeOf(dictionary.keys) == SizeOf(dictionary.values));
            return dictionary;
        }
    }
    return std::nullopt;
} catch (Malformed) {
    return std::nullopt;
}
