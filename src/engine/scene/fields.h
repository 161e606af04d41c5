#pragma once

// How data reaches code. A component lists what a template may set with FIELDS and what data may call with CALLS;
// a plain struct lists its members with RECORD. Any other type becomes a field type with an overload of `ReadField`.

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/data.h"
#include "engine/base/math.h"
#include "engine/scene/layers.h"
#include "engine/scene/list.h"
#include "engine/scene/ref.h"

/// Turns the names in a template into objects. Outside a template every name is an error.
class Names {
public:
    virtual ~Names() = default;
    virtual Ref<SceneObject> Find(const Data& name) const;
};

/// Maps what lies in a copied subtree to its copy, and everything else to itself.
using Remap = std::function<Handle(Handle)>;

class FieldList;

template <class T>
concept Record = requires(T& record, FieldList& list) {
    record.DescribeRecord(list);
};

namespace detail {

Handle FindComponent(const Data& name, const Names& names, bool (*matches)(Component&), const std::type_info& type);
int ReadEnum(const Data& data, std::span<const std::string_view> signatures);

template <class T>
struct UnsetTest {
    static constexpr bool (*test)(const void*) = nullptr;
};

template <class T>
struct UnsetTest<Ref<T>> {
    static bool test(const void* value) { return static_cast<const Ref<T>*>(value)->Id() == Handle{}; }
};

/// A list that the code counts items of counts as unset while it is shorter, which it is when a template leaves it out.
template <class T, size_t Fewest>
requires(Fewest > 0) struct UnsetTest<List<T, Fewest>> {
    static bool test(const void* value) { return static_cast<const List<T, Fewest>*>(value)->size() < Fewest; }
};

[[noreturn]] void FailTooFewItems(const Data& data, size_t fewest, size_t given);

/// The compiler spells the enumerator out in this function's signature, which gives data the names for free.
template <auto Value>
constexpr std::string_view EnumSignature() {
    return __PRETTY_FUNCTION__;
}

template <class E, int... Values>
constexpr auto EnumSignatures(std::integer_sequence<int, Values...>) {
    return std::array{EnumSignature<static_cast<E>(Values)>()...};
}

}  // namespace detail

void ReadField(const Data& data, bool& value, const Names&);
void ReadField(const Data& data, int& value, const Names&);
void ReadField(const Data& data, float& value, const Names&);
void ReadField(const Data& data, std::string& value, const Names&);
/// One number stands for every axis; a `Vec3` of two numbers has z 0.
void ReadField(const Data& data, Vec2& value, const Names&);
void ReadField(const Data& data, Vec3& value, const Names&);
void ReadField(const Data& data, Vec4& value, const Names&);
void ReadField(const Data& data, Color& value, const Names&);
void ReadField(const Data& data, LayerMask& value, const Names&);
void ReadField(const Data& data, Data& value, const Names&);
void ReadField(const Data& data, Ref<SceneObject>& value, const Names& names);

template <class T>
void ReadField(const Data& data, Ref<T>& value, const Names& names) {
    const auto matches = [](Component& component) { return dynamic_cast<T*>(&component) != nullptr; };
    value = Ref<T>(detail::FindComponent(data, names, matches, typeid(T)));
}

/// An `enum class`, by number or by the name of a value below 32. Case and underscores do not matter.
template <class E>
requires std::is_enum_v<E>
void ReadField(const Data& data, E& value, const Names&) {
    static constexpr auto signatures = detail::EnumSignatures<E>(std::make_integer_sequence<int, 32>());
    value = static_cast<E>(detail::ReadEnum(data, signatures));
}

/// A lone name stands for a list of one.
template <class T>
void ReadField(const Data& data, std::vector<T>& values, const Names& names) {
    values.clear();
    for (const Data& item : data.IsScalar() ? std::vector{data} : data.Items()) {
        ReadField(item, values.emplace_back(), names);
    }
}

template <class T, size_t Fewest>
void ReadField(const Data& data, List<T, Fewest>& values, const Names& names) {
    ReadField(data, static_cast<std::vector<T>&>(values), names);
    if (values.size() < Fewest) detail::FailTooFewItems(data, Fewest, values.size());
}

template <class T>
void ReadField(const Data& data, std::optional<T>& value, const Names& names) {
    value.reset();
    if (!data.IsNull()) ReadField(data, value.emplace(), names);
}

template <class Key, class T, class Less>
void ReadField(const Data& data, std::map<Key, T, Less>& values, const Names& names) {
    values.clear();
    for (const Data::Entry& entry : data.Entries()) {
        Key key{};
        ReadField(entry.key, key, names);
        ReadField(entry.value, values[key], names);
    }
}

template <Record T>
void ReadField(const Data& data, T& record, const Names& names);

/// Reads a value that holds no references.
template <class T>
T Read(const Data& data) {
    T value{};
    ReadField(data, value, Names());
    return value;
}

template <class T>
void RemapField(T& value, const Remap& remap);

template <class T>
void RemapField(Ref<T>& value, const Remap& remap) {
    value = Ref<T>(remap(value.Id()));
}

template <class T>
void RemapField(std::vector<T>& values, const Remap& remap) {
    for (T& value : values) RemapField(value, remap);
}

template <class T, size_t Fewest>
void RemapField(List<T, Fewest>& values, const Remap& remap) {
    for (T& value : values) RemapField(value, remap);
}

template <class T>
void RemapField(std::optional<T>& value, const Remap& remap) {
    if (value) RemapField(*value, remap);
}

template <class Key, class T, class Less>
void RemapField(std::map<Key, T, Less>& values, const Remap& remap) {
    for (auto& entry : values) RemapField(entry.second, remap);
}

/// The fields and callable methods of one component or record.
class FieldList {
public:
    /// A method that data can call, with no argument or one.
    struct Method {
        std::string_view name;
        /// Throws if the argument does not fit.
        void (*check)(const Data& argument, const Names& names);
        std::function<void(const Data& argument, const Names& names)> call;
    };

    /// `names` is the comma-separated text of the fields' names, and must outlive the list.
    template <class... T>
    void Add(std::string_view names, T&... fields) {
        static_assert(!(detail::IsPlainVector<T>::value || ...),
                      "a list that data sets is a List, whose items are checked");
        (_fields.push_back({TakeName(names), &fields, &kFieldType<T>, false}), ...);
    }
    /// The same, for references that may be left unset.
    template <class... T>
    void AddOptional(std::string_view names, T&... fields) {
        static_assert(!(detail::IsPlainVector<T>::value || ...),
                      "a list that data sets is a List, whose items are checked");
        (_fields.push_back({TakeName(names), &fields, &kFieldType<T>, true}), ...);
    }

    /// The same, for a size or an amount of which only more than 0 means anything: a number, or each number written
    /// for a vector. The z that `[x, y]` leaves out is 0, as ever, for what lies flat in the plane of play.
    template <class... T>
    void AddPositive(std::string_view names, T&... fields) {
        static_assert(((std::is_same_v<T, float> || std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3>)&&...),
                      "only a number or a vector is more than 0");
        (_fields.push_back({TakeName(names), &fields, &kFieldType<T>, false, true}), ...);
    }

    template <class Self, class Result, class Class>
    void AddMethod(std::string_view name, Self* self, Result (Class::*method)()) {
        _methods.push_back(
            {name, [](const Data&, const Names&) {}, [self, method](const Data&, const Names&) { (self->*method)(); }});
    }

    template <class Self, class Result, class Class, class Argument>
    void AddMethod(std::string_view name, Self* self, Result (Class::*method)(Argument)) {
        static constexpr auto read = [](const Data& data, const Names& names) {
            std::remove_cvref_t<Argument> argument{};
            ReadField(data, argument, names);
            return argument;
        };
        _methods.push_back(
            {name, [](const Data& data, const Names& names) { read(data, names); },
             [self, method](const Data& data, const Names& names) { (self->*method)(read(data, names)); }});
    }

    /// Sets fields from a map. A key may leave out its field's leading underscore.
    void Read(const Data& map, const Names& names) const;
    /// Takes the values of another list of the same class.
    void CopyFrom(const FieldList& source) const;
    void RemapAll(const Remap& remap) const;
    /// The references that are neither set nor optional.
    std::vector<std::string_view> UnsetReferences() const;
    const std::vector<Method>& Methods() const { return _methods; }

private:
    struct FieldType {
        void (*read)(const Data&, void*, const Names&);
        void (*copy)(const void* from, void* to);
        void (*remap)(void*, const Remap&);
        /// For a single reference, and for a list that the code counts items of.
        bool (*unset)(const void*);
    };

    struct Field {
        std::string_view name;
        void* value;
        const FieldType* type;
        bool optional;
        /// Every number written for it must be more than 0.
        bool positive = false;
    };

    template <class T>
    static constexpr FieldType kFieldType{
        [](const Data& data, void* value, const Names& names) { ReadField(data, *static_cast<T*>(value), names); },
        [](const void* from, void* to) { *static_cast<T*>(to) = *static_cast<const T*>(from); },
        [](void* value, const Remap& remap) { RemapField(*static_cast<T*>(value), remap); },
        detail::UnsetTest<T>::test};

    static std::string_view TakeName(std::string_view& names);

    std::vector<Field> _fields;
    std::vector<Method> _methods;
};

template <Record T>
void ReadField(const Data& data, T& record, const Names& names) {
    FieldList list;
    record.DescribeRecord(list);
    list.Read(data, names);
}

template <class T>
void RemapField([[maybe_unused]] T& value, [[maybe_unused]] const Remap& remap) {
    if constexpr (Record<T>) {
        FieldList list;
        value.DescribeRecord(list);
        list.RemapAll(remap);
    }
}

/// One FIELDS or CALLS line. It links itself into its component, so a derived class keeps its bases' lines.
class FieldGroup {
public:
    FieldGroup(Component& owner, std::function<void(FieldList&)> describe);
    FieldGroup(const FieldGroup&) = delete;

    void Describe(FieldList& list) const;

private:
    const FieldGroup* _previous;
    std::function<void(FieldList&)> _describe;
};

#define PASTE_TOKENS(a, b) a##b
#define NAME_WITH_LINE_NUMBER(name, line) PASTE_TOKENS(name, line)
#define NAME_WITH_LINE(name) NAME_WITH_LINE_NUMBER(name, __LINE__)

#define CALLS_PARENS ()
#define CALLS_RESCAN(...) CALLS_RESCAN4(CALLS_RESCAN4(CALLS_RESCAN4(CALLS_RESCAN4(__VA_ARGS__))))
#define CALLS_RESCAN4(...) CALLS_RESCAN1(CALLS_RESCAN1(CALLS_RESCAN1(CALLS_RESCAN1(__VA_ARGS__))))
#define CALLS_RESCAN1(...) __VA_ARGS__
#define CALLS_AGAIN() CALLS_EACH
#define CALLS_EACH(method, ...)                                                         \
    fieldList.AddMethod(#method, this, &std::remove_pointer_t<decltype(this)>::method); \
    __VA_OPT__(CALLS_AGAIN CALLS_PARENS(__VA_ARGS__))

/// In a component: the members that a template may set, and that a copy of the object takes over.
#define FIELDS(...)                           \
    FieldGroup NAME_WITH_LINE(_fieldsOfLine){ \
        *this, [this](FieldList& fieldList) { fieldList.Add(#__VA_ARGS__, __VA_ARGS__); }};

/// In a component: references that a template may leave unset, because the code tests them before any use. Every
/// other reference in FIELDS must be set where the component is placed from a template.
#define OPTIONAL_FIELDS(...)                          \
    FieldGroup NAME_WITH_LINE(_optionalFieldsOfLine){ \
        *this, [this](FieldList& fieldList) { fieldList.AddOptional(#__VA_ARGS__, __VA_ARGS__); }};

/// In a component: sizes and amounts, numbers or vectors, that a template may set only to more than 0.
#define POSITIVE_FIELDS(...)                          \
    FieldGroup NAME_WITH_LINE(_positiveFieldsOfLine){ \
        *this, [this](FieldList& fieldList) { fieldList.AddPositive(#__VA_ARGS__, __VA_ARGS__); }};

/// In a component: up to 20 methods, of no argument or one and not overloaded, that data and messages may call by name.
#define CALLS(...)                                 \
    FieldGroup NAME_WITH_LINE(_callsOfLine){*this, \
                                            [this](FieldList& fieldList) { CALLS_RESCAN(CALLS_EACH(__VA_ARGS__)) }};

/// In the public part of a plain struct: the members that are read from a map.
#define RECORD(...)                               \
    void DescribeRecord(FieldList& fieldList) {   \
        fieldList.Add(#__VA_ARGS__, __VA_ARGS__); \
    }
