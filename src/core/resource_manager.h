#pragma once

#include "engine/assets/resources.h"

/// Loads templates and records only when the caller does not hold them yet.
namespace ResourceManager {

inline Template Load(const Template& current, std::string_view path) {
    return current ? current : Resources::LoadTemplate(path);
}

template <Record T>
std::optional<T> Load(const std::optional<T>& current, std::string_view path) {
    return current ? current : Resources::LoadRecord<T>(path);
}

/// `T` is `Template` or an optional record. What fails to load is left out.
template <class T>
std::vector<T> LoadAll(std::vector<T> current, std::string_view folder) {
    if (!current.empty()) return current;
    for (const std::string& path : Resources::List(folder)) {
        if (T loaded = Load(T(), path)) current.push_back(std::move(loaded));
    }
    return current;
}

}  // namespace ResourceManager
