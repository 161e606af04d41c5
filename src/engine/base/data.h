#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// A fault in a data file. The text starts with "file:line: ".
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An immutable value from a data file, cheap to copy, that knows where it was written.
/// Every accessor that meets the wrong kind of value throws a `DataError`.
class Data {
public:
    struct Entry;

    /// The most characters that a name of anything may have.
    static constexpr size_t kLongestName = 256;

    Data() noexcept {}

    /// Parses YAML text; `file` names it in errors.
    static Data Parse(std::string_view text, std::string_view file);
    /// Values made by code report errors at the place of `origin`, and look names up where it would.
    static Data Scalar(std::string text, const Data& origin = {});
    static Data List(std::vector<Data> items, const Data& origin = {});
    static Data Map(std::vector<Entry> entries, const Data& origin = {});

    /// True for a missing key and for an explicit `~`.
    bool IsNull() const;
    bool IsScalar() const;
    bool IsList() const;
    bool IsMap() const;
    bool IsNumber() const;
    /// A scalar written in quotes, which is a text even if it reads `true` or `1`.
    bool IsQuoted() const;

    const std::string& Text() const;
    /// Always finite.
    float Float() const;
    int Int() const;
    bool Bool() const;

    /// Null counts as an empty list or map.
    std::vector<Data> Items() const;
    std::vector<Entry> Entries() const;
    size_t Size() const;
    Data operator[](size_t index) const;
    /// Null if the key is missing.
    Data operator[](std::string_view key) const;
    bool Has(std::string_view key) const;
    /// Good for as long as this value is.
    std::vector<std::string_view> Keys() const;
    /// Throws if this map has any other key.
    void AllowKeys(std::initializer_list<std::string_view> keys) const;

    /// Equal for equal content, wherever it was written.
    uint64_t Hash() const;
    /// "file:line".
    std::string Where() const;
    [[noreturn]] void Fail(std::string_view message) const;
    /// A text in quotes, as an error shows it: of a long one only its start, and its length.
    static std::string Excerpt(std::string_view text);
    /// Fails with `unknown <what> "<word>"` and the nearest of the valid words.
    [[noreturn]] void FailUnknown(std::string_view what, std::string_view word,
                                  std::span<const std::string_view> valid) const;

    /// Whether anything in here is a `$` expression, a `repeat` or an `if`.
    bool HasDirectives() const;
    /// The template file instance in which names written here are looked up; 0 outside templates.
    int Scope() const { return _scope; }
    Data InScope(int scope) const;

private:
    struct Node;
    friend class DataParser;

    Data Adopt(const Data& child) const;

    std::shared_ptr<const Node> _node;
    int _scope = 0;
};

struct Data::Entry {
    Entry(Data key, Data value) : key(std::move(key)), value(std::move(value)) {}
    Entry(std::string_view key, const Data& value) : key(Scalar(std::string(key), value)), value(value) {}

    Data key;
    Data value;
};
