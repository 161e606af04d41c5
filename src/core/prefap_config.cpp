/*
 * Fetches the shared effect templates from the asset at `ASSET_PREFAP_CONFIG`.
 */
#include "core/prefap_config.h"

#include "framework/names.h"
#include "framework/settings/data_asset.h"

const PrefapConfig& PrefapConfig::Entity() {
    return DataAsset<PrefapConfig>(ResourcesFilePath::ASSET_PREFAP_CONFIG);
}
