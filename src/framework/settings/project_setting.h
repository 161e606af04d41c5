#pragma once

#include "engine/scene/fields.h"

/// The shape of a game made with the framework. The values are flags.
enum class GameType { Mini = 1, ModeSelect = 2, LevelSelect = 4 };

/// Where a share starts.
enum class ShareLocation { Title, Result, Clear, Miss };

/// The application's settings, from Data/ProjectSetting.
class ProjectSetting {
public:
    static ProjectSetting& Entity();

    ::GameType GameType() const { return _gameType; }
    /// A faded move detours through the loading scene at every (`LoadStageNo` - 1)th stage.
    int LoadStageNo() const { return _loadStageNo; }

    const std::string& BundleIdentifier() const { return _bundleIdentifier; }
    /// The application's number in the store.
    int StoreId() const { return _storeId; }
    const std::string& StoreURL() const;
    const std::string& PrivacyURL() const { return _privacyURL; }
    const std::string& ReachabilityURL() const { return _reachabilityURL; }
    /// One text for every location, in the device's language at the first call. "{0}" stands for the score.
    const std::map<ShareLocation, std::string>& ShareFormatDict();
    /// The hashtags of a share.
    const std::string& Tag() const { return _tag; }

    /// The number of stages in the ready-made level menu.
    int StageNum = 1;

    RECORD(_gameType, StageNum, _loadStageNo, _bundleIdentifier, _storeId, _iosStoreURL, _androidStoreURL, _privacyURL,
           _reachabilityURL, _shareFormatEnglish, _shareFormatJapanese, _shareFormatInTitle, _shareFormatInClear,
           _shareFormatInMiss, _tag)

private:
    ::GameType _gameType = ::GameType::Mini;
    int _loadStageNo = 6;
    std::string _bundleIdentifier;
    int _storeId = 0;
    std::string _iosStoreURL;
    std::string _androidStoreURL;
    std::string _privacyURL;
    std::string _reachabilityURL;
    std::string _shareFormatEnglish;
    std::string _shareFormatJapanese;
    /// The text of the device's language takes the place of all three.
    std::string _shareFormatInTitle;
    std::string _shareFormatInClear;
    std::string _shareFormatInMiss;
    std::map<ShareLocation, std::string> _shareFormatDict;
    std::string _tag;
};

/// What the application is called.
struct PlayerSettingsValue {
    static constexpr char PRODUCT_NAME[] = "Quendrix";
    static constexpr char BUNDLE_VERSION[] = "1.0";
    static const std::string& BUNDLE_IDENTIFIER() { return ProjectSetting::Entity().BundleIdentifier(); }
};
