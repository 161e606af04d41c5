/*
 * Loads the application's settings once per run and picks the values that depend on the device:
 * the store address by platform, the share texts by system language.
 */
#include "framework/settings/project_setting.h"

#include "engine/device/device.h"
#include "framework/names.h"
#include "framework/settings/data_asset.h"

ProjectSetting& ProjectSetting::Entity() {
    return DataAsset<ProjectSetting>(ResourcesFilePath::ASSET_PROJECT_SETTING);
}

const std::string& ProjectSetting::StoreURL() const {
#ifdef __ANDROID__
    return _androidStoreURL;
#else
    return _iosStoreURL;
#endif
}

const std::map<ShareLocation, std::string>& ProjectSetting::ShareFormatDict() {
    // A built map has four entries, so an empty one means this is the first call. Later language
    // changes have no effect.
    if (!_shareFormatDict.empty()) return _shareFormatDict;
    const bool japanese = Device::SystemLanguage() == Language::Japanese;
    _shareFormatInTitle = _shareFormatInClear = _shareFormatInMiss =
        japanese ? _shareFormatJapanese : _shareFormatEnglish;
    // `Result` has no text of its own and takes the one for `Clear`.
    _shareFormatDict = {{ShareLocation::Title, _shareFormatInTitle},
                        {ShareLocation::Result, _shareFormatInClear},
                        {ShareLocation::Clear, _shareFormatInClear},
                        {ShareLocation::Miss, _shareFormatInMiss}};
    return _shareFormatDict;
}
