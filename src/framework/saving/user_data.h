#pragma once

#include <map>
#include <string>

#include "engine/scene/event.h"
#include "framework/saving/date_time.h"

/// The framework's own settings. Each is loaded when first read, and all reach the store together in `Save`.
class UserData {
public:
    using HighScores = std::map<std::string, int>;

    static constexpr char PLAY_COUNT_KEY[] = "PLAY_COUNT_KEY";
    static constexpr char IS_MUTE_KEY[] = "IS_MUTE_KEY";
    static constexpr char IS_MUTE_SE_KEY[] = "IS_MUTE_SE_KEY";
    static constexpr char VIBRATE[] = "VIBRATE_TEMPLATE";
    static constexpr char HIGH_SCORE_KEY[] = "HIGH_SCORE_KEY";
    static constexpr char TIME_OF_PUSHED_HOUSEAD_BUTTON_KEY[] = "TIME_OF_PUSHED_HOUSEAD_BUTTON_KEY";

    static inline Event<bool> OnChangeMuteSetting;
    static inline Event<bool> OnChangeMuteSESetting;

    static int PlayCount();
    static void SetPlayCount(int count);

    /// The music is muted.
    static bool IsMute();
    static void SetIsMute(bool isMute);
    /// The sound effects are muted.
    static bool IsMuteSE();
    static void SetIsMuteSE(bool isMute);

    static bool IsVibrate();
    static void SetIsVibrate(bool isVibrate);

    static HighScores& HighScoreDict();
    static void SetHighScoreDict(HighScores scores);
    /// This game keeps no score, so the table is not consulted.
    static int HighScore() { return 0; }
    static void SetHighScore(int score);

    static DateTime TimeOfPushedHouseAdButton();
    static void SetTimeOfPushedHouseAdButton(DateTime time);

    static void Save();
};
