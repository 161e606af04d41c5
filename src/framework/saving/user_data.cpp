/*
 * Keeps the player's settings and scores in memory over the settings store. The first read of a
 * value loads it or takes its default; setters change only the copy in memory, which Save() writes
 * out as a whole. The mute setters also announce the new value to listeners.
 */
#include "framework/saving/user_data.h"

#include "engine/base/log.h"
#include "engine/device/device.h"
#include "engine/store/store.h"
#include "engine/system.h"
#include "framework/saving/prefs_utility.h"

namespace {

/// A value is empty until it is first read or written.
struct LoadedUserData {
    std::optional<int> playCount;
    std::optional<bool> isMute;
    std::optional<bool> isMuteSE;
    std::optional<bool> isVibrate;
    std::optional<UserData::HighScores> highScoreDict;
    std::optional<DateTime> timeOfPushedHouseAdButton;
};

LoadedUserData& Loaded() {
    return PerRun<LoadedUserData>();
}

template <class T>
T LoadOnce(std::optional<T>& value, std::string_view key, T defaultValue) {
    // Loads once: later changes in the store are not seen, and a value set beforehand is never
    // overwritten by a load.
    if (!value) value = PrefsUtility::Load(key, defaultValue);
    return *value;
}

/// Two copies of the game on one save both count their plays.
[[maybe_unused]] const bool kMerges = (Store::SetMerge(UserData::PLAY_COUNT_KEY, Store::AddUp(0, 0)), true);

}  // namespace

int UserData::PlayCount() {
    return LoadOnce(Loaded().playCount, PLAY_COUNT_KEY, 0);
}

void UserData::SetPlayCount(int count) {
    Loaded().playCount = count;
}

bool UserData::IsMute() {
    return LoadOnce(Loaded().isMute, IS_MUTE_KEY, false);
}

void UserData::SetIsMute(bool isMute) {
    Loaded().isMute = isMute;
    // Called after the value is stored, so a listener that asks IsMute() gets the new one; it is
    // called even when nothing changed.
    OnChangeMuteSetting(isMute);
}

bool UserData::IsMuteSE() {
    return LoadOnce(Loaded().isMuteSE, IS_MUTE_SE_KEY, false);
}

void UserData::SetIsMuteSE(bool isMute) {
    Loaded().isMuteSE = isMute;
    OnChangeMuteSESetting(isMute);
}

bool UserData::IsVibrate() {
    std::optional<bool>& isVibrate = Loaded().isVibrate;
    if (!isVibrate) {
        const bool hasMotor = Device::Model().find("iPad") == std::string::npos;
        // Kept as the number 1 or 0, unlike the mute flags, so Save() must write an int here too.
        // The model decides only when nothing is stored.
        isVibrate = PrefsUtility::Load(VIBRATE, hasMotor ? 1 : 0) == 1;
    }
    return *isVibrate;
}

void UserData::SetIsVibrate(bool isVibrate) {
    Loaded().isVibrate = isVibrate;
}

UserData::HighScores& UserData::HighScoreDict() {
    std::optional<HighScores>& scores = Loaded().highScoreDict;
    if (!scores) scores = PrefsUtility::LoadDict<std::string, int>(HIGH_SCORE_KEY);
    return *scores;
}

void UserData::SetHighScoreDict(HighScores scores) {
    Loaded().highScoreDict = std::move(scores);
}

void UserData::SetHighScore(int score) {
    // Goes through the getter, which loads the table first, so scores under other keys survive.
    HighScoreDict()["1"] = score;
}

DateTime UserData::TimeOfPushedHouseAdButton() {
    const DateTime longAgo = DateTime::Of(2000, 1, 1, 16, 32, 0, DateTime::Kind::Local);
    return LoadOnce(Loaded().timeOfPushedHouseAdButton, TIME_OF_PUSHED_HOUSEAD_BUTTON_KEY, longAgo);
}

void UserData::SetTimeOfPushedHouseAdButton(DateTime time) {
    Loaded().timeOfPushedHouseAdButton = time;
}

// The getters load whatever was not yet touched, so untouched values are written back as stored,
// or as defaults when absent.
void UserData::Save() {
    PrefsUtility::Save(PLAY_COUNT_KEY, PlayCount());
    PrefsUtility::Save(IS_MUTE_KEY, IsMute());
    PrefsUtility::Save(IS_MUTE_SE_KEY, IsMuteSE());
    PrefsUtility::Save(TIME_OF_PUSHED_HOUSEAD_BUTTON_KEY, TimeOfPushedHouseAdButton());
    PrefsUtility::SaveDict(HIGH_SCORE_KEY, HighScoreDict());
    PrefsUtility::Save(VIBRATE, IsVibrate() ? 1 : 0);
    Log::Debug("The settings were saved.");
}
