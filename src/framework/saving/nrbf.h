#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// Lists and dictionaries as [MS-NRBF] streams. A list is a root array; a dictionary is one object whose two members
/// are the arrays of its keys and its values. Saved text can be edited by anyone, so the reader knows these two shapes
/// and nothing else, and never allocates more than the input can fill.
namespace Nrbf {

using List = std::variant<std::vector<int>, std::vector<float>, std::vector<std::string>>;

struct Dictionary {
    List keys;
    List values;

    bool operator==(const Dictionary&) const = default;
};

/// The result is the writer's whole buffer: the stream, then zero bytes up to the buffer's capacity.
std::string WriteList(const List& list);
std::string WriteDictionary(const Dictionary& dictionary);

/// None when the bytes are not a stream of that shape.
std::optional<List> ReadList(std::string_view bytes);
std::optional<Dictionary> ReadDictionary(std::string_view bytes);

}  // namespace Nrbf
