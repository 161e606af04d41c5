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

std::map<ShareLocation, std::string> ProjectSetting::ShareFormatDict() const {
    const std::string& text =
        Device::SystemLanguage() == Language::Japanese ? _shareFormatJapanese : _shareFormatEnglish;
    return {{ShareLocation::Title, text},
            {ShareLocation::Result, text},
            {ShareLocation::Clear, text},
            {ShareLocation::Miss, text}};
}
