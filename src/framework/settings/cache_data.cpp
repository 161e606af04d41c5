/*
 * Creates the run's one `CacheData` on first use. The asset's path is only checked for existence,
 * and its contents are not read.
 */
#include "framework/settings/cache_data.h"

#include "engine/assets/resources.h"
#include "engine/system.h"
#include "framework/names.h"

CacheData& CacheData::Entity() {
    std::optional<CacheData>& entity = PerRun<std::optional<CacheData>>();
    if (!entity) {
        const char* const path = ResourcesFilePath::ASSET_CACHE_DATA;
        if (!Resources::Exists(path)) Log::Error("{} not found", path);
        entity.emplace();
    }
    return *entity;
}
