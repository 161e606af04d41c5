/*
 * Writes and reads the two stream shapes with one pair of helpers. The writer appends records to a
 * byte string; the reader consumes a view from the front. What precedes the arrays is not
 * interpreted: a fresh writer produces the expected opening and the input must start with the same
 * bytes, so a change to the writer's opening also changes what can be read. Failed checks throw,
 * and the public read functions turn that into an empty result.
 */
#include "framework/saving/nrbf.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace {

enum RecordType : uint8_t {
    kStreamHeader = 0,
    kClassWithMembersAndTypes = 5,
    kObjectString = 6,
    kMemberReference = 9,
    kMessageEnd = 11,
    kLibrary = 12,
    kArraySinglePrimitive = 15,
    kArraySingleString = 17,
};
enum MemberType : uint8_t { kStringArray = 6, kPrimitiveArray = 7 };
enum PrimitiveType : uint8_t { kInt32 = 8, kSingle = 11 };

// Numbered in sequence: root 1, library 2, keys 3, values 4, and strings from 5 on. The reader
// checks the array ids, so renumbering would make stored text unreadable.
enum ObjectId : int { kRootId = 1, kLibraryId, kKeysId, kValuesId, kFirstStringId };

constexpr std::string_view kLibraryName = "Quendrix";
constexpr std::string_view kDictionaryClass = "Quendrix.Dictionary";
constexpr size_t kFirstCapacity = 256;

using Ints = std::vector<int>;
using Floats = std::vector<float>;
using Strings = std::vector<std::string>;

size_t SizeOf(const Nrbf::List& list) {
    return std::visit([](const auto& items) { return items.size(); }, list);
}

MemberType MemberTypeOf(const Nrbf::List& list) {
    return std::holds_alternative<Strings>(list) ? kStringArray : kPrimitiveArray;
}

// Means something only for number lists: strings would come out as kSingle, so callers test for
// kPrimitiveArray first.
PrimitiveType PrimitiveTypeOf(const Nrbf::List& list) {
    return std::holds_alternative<Ints>(list) ? kInt32 : kSingle;
}

class Writer {
public:
    Writer() {
        Byte(kStreamHeader);
        Int(kRootId);
        Int(-1);  // no header array
        Int(1);   // version 1.0
        Int(0);
    }

    void DictionaryObject(const Nrbf::Dictionary& dictionary) {
        Byte(kLibrary);
        Int(kLibraryId);
        Text(kLibraryName);

        Byte(kClassWithMembersAndTypes);
        Int(kRootId);
        Text(kDictionaryClass);
        Int(2);
        Text("Keys");
        Text("Values");
        Byte(MemberTypeOf(dictionary.keys));
        Byte(MemberTypeOf(dictionary.values));
        // The type details follow both member types and exist for number arrays only; a string
        // array adds no byte here.
        for (const Nrbf::List* member : {&dictionary.keys, &dictionary.values}) {
            if (MemberTypeOf(*member) == kPrimitiveArray) Byte(PrimitiveTypeOf(*member));
        }
        Int(kLibraryId);
        // The object holds only references; the arrays themselves must follow as records with
        // these ids.
        for (int id : {kKeysId, kValuesId}) {
            Byte(kMemberReference);
            Int(id);
        }
    }

    void Array(int id, const Nrbf::List& list) {
        const bool isPrimitive = MemberTypeOf(list) == kPrimitiveArray;
        Byte(isPrimitive ? kArraySinglePrimitive : kArraySingleString);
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
        Byte(kMessageEnd);
        // Pads with zeros to the tracked capacity, which is never below the size, so nothing is
        // cut off.
        _bytes.resize(_capacity);
        return _bytes;
    }

private:
    void Put(std::string_view bytes) {
        _bytes += bytes;
        // Doubles as needed: a 257th byte takes the capacity from 256 to 512, while a single text
        // that brings 200 bytes to 700 sets it to 700, as 512 is too small. Exactly 256 bytes
        // leave it alone.
        if (_bytes.size() > _capacity) _capacity = std::max(2 * _capacity, _bytes.size());
    }

    void Byte(uint8_t value) { Put(std::string(1, static_cast<char>(value))); }

    void Int(int value) {
        for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<uint8_t>(value >> shift));
    }

    void Text(std::string_view text) {
        size_t length = text.size();
        // Seven bits per byte, lowest first, with the top bit set while more follow: a length of
        // 300 is written as 0xAC 0x02.
        for (; length >= 0x80; length >>= 7) Byte(static_cast<uint8_t>(length | 0x80));
        Byte(static_cast<uint8_t>(length));
        Put(text);
    }

    void Item(int value) { Int(value); }
    void Item(float value) { Int(std::bit_cast<int>(value)); }
    void Item(const std::string& value) {
        Byte(kObjectString);
        // The count runs on across arrays, so a dictionary's values never reuse an id of its keys.
        Int(_nextStringId++);
        Text(value);
    }

    std::string _bytes;
    size_t _capacity = kFirstCapacity;
    int _nextStringId = kFirstStringId;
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
        if (record == kArraySingleString) return Items<std::string>(count, [this] { return StringObject(); });
        Require(record == kArraySinglePrimitive);
        const uint8_t type = Byte();
        if (type == kInt32) return Items<int>(count, [this] { return Int(); });
        Require(type == kSingle);
        return Items<float>(count, [this] { return std::bit_cast<float>(Int()); });
    }

    // Bytes after the end mark are not looked at, which lets the writer's zero padding through.
    void End() { Require(Byte() == kMessageEnd); }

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
        Require(Byte() == kObjectString);
        Require(Int() > 0);
        uint64_t length = 0;
        for (int shift = 0;; shift += 7) {
            // Five bytes at most, at shifts 0 to 28: a sixth would start at 35.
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
    writer.Array(kRootId, list);
    return writer.Finish();
}

std::string Nrbf::WriteDictionary(const Dictionary& dictionary) {
    Writer writer;
    writer.DictionaryObject(dictionary);
    writer.Array(kKeysId, dictionary.keys);
    writer.Array(kValuesId, dictionary.values);
    return writer.Finish();
}

std::optional<Nrbf::List> Nrbf::ReadList(std::string_view bytes) try {
    // The temporary writer lives until the constructor returns, which is enough because the reader
    // does not keep the opening.
    Reader reader(bytes, Writer().Written());
    List list = reader.Array(kRootId);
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
            // No two of the nine openings can match the same input, since their type bytes differ,
            // so the first hit is the only candidate.
            if (!bytes.starts_with(opening.Written())) continue;

            Reader reader(bytes, opening.Written());
            Dictionary dictionary;
            dictionary.keys = reader.Array(kKeysId);
            dictionary.values = reader.Array(kValuesId);
            reader.End();
            // Each array record states its own type, which could contradict the one declared in
            // the opening.
            Require(dictionary.keys.index() == keyKind.index() && dictionary.values.index() == valueKind.index());
            // Keys and values are paired by position, so PrefsUtility::LoadDict() can index both
            // with one counter.
            Require(SizeOf(dictionary.keys) == SizeOf(dictionary.values));
            return dictionary;
        }
    }
    return std::nullopt;
} catch (Malformed) {
    return std::nullopt;
}
