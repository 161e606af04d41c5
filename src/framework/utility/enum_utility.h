#pragma once

#include <algorithm>
#include <stdexcept>

#include "engine/scene/fields.h"

/// Names and numbers of an `enum class` whose values lie from 0 to 31.
namespace EnumUtility {

/// The values with their names, in ascending order.
template <class T>
std::vector<std::pair<std::string_view, T>> NamedValues() {
    static constexpr auto signatures = detail::EnumSignatures<T>(std::make_integer_sequence<int, 32>());
    std::vector<std::pair<std::string_view, T>> values;
    for (size_t number = 0; number < signatures.size(); ++number) {
        // A signature holds "Value = Type::Name;", or "Value = (Type)7;" for a number that has no name.
        std::string_view value = signatures[number].substr(signatures[number].find("= "));
        value = value.substr(0, value.find_first_of(";]"));
        const size_t cut = value.find_last_of(":)");
        if (value[cut] == ':') values.emplace_back(value.substr(cut + 1), static_cast<T>(number));
    }
    return values;
}

/// Throws std::invalid_argument unless a value has exactly that name.
template <class T>
T KeyToType(std::string_view targetKey) {
    for (const auto& [name, value] : NamedValues<T>()) {
        if (name == targetKey) return value;
    }
    throw std::invalid_argument("no value is named " + std::string(targetKey));
}

template <class T>
T NoToType(int targetNo) {
    return static_cast<T>(targetNo);
}

template <class T>
bool ContainsKey(std::string_view tagetKey) {
    return std::ranges::any_of(NamedValues<T>(), [&](const auto& named) { return named.first == tagetKey; });
}

template <class T>
int GetTypeNum() {
    return static_cast<int>(NamedValues<T>().size());
}

template <class T, class Action>
void ExcuteActionInAllValue(Action action) {
    for (const auto& named : NamedValues<T>()) action(named.second);
}

}  // namespace EnumUtility

/// For enumerations whose values are flags.
namespace EnumExtensions {

/// Whether every bit of `flag` is set in `self`.
template <class T, class Flag>
constexpr bool HasFlag(T self, Flag flag) {
    static_assert(std::is_same_v<T, Flag>, "flag の型が、現在のインスタンスの型と異なっています。");
    return (static_cast<uint64_t>(self) & static_cast<uint64_t>(flag)) == static_cast<uint64_t>(flag);
}

}  // namespace EnumExtensions
