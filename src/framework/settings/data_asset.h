#pragma once

#include "engine/assets/resources.h"
#include "engine/system.h"

/// The run's one `T`, read from `path` on first use. A missing or faulty file logs an error and gives the defaults.
template <Record T>
T& DataAsset(std::string_view path) {
    std::optional<T>& asset = PerRun<std::optional<T>>();
    if (!asset) {
        if (!Resources::Exists(path)) Log::Error("{} not found", path);
        asset = Resources::LoadRecord<T>(path).value_or(T());
    }
    return *asset;
}
