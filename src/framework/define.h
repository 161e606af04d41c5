#pragma once

#include <array>

#include "engine/base/math.h"
#include "framework/layers.h"
#include "framework/names.h"

/// The game's economy, its skins and its idle poses.
struct Define {
    /// The tiers of skins.
    enum class SkinType { Common, CommonPlus, PrizeBox, Special, PrizeBox2 };

    /// The values of the animator's `IDLE_ANIMATION_PARAM`.
    enum class AnimIdle {
        ANIM_IDLE,
        ANIM_IDLE_CROSSED,
        ANIM_IDLE_HAND_ON_HIPS,
        ANIM_IDLE_CHECK_WATCH,
        ANIM_IDLE_SEXY_DANCE,
        ANIM_IDLE_SMOKING,
        ANIM_IDLE_SALUTE,
        ANIM_IDLE_WIPE_MOUTH,
        ANIM_IDLE_LEAN_AGAINST_WALL,
        ANIM_IDLE_STANDING_ON_GROUND,
        ANIM_IDLE_10,
    };

    static constexpr char SCORE_UNIT[] = "";
    static constexpr char IDLE_ANIMATION_PARAM[] = "Animation_int";

    static constexpr char UI_SKIN_COMMON_LABEL[] = "COIN";
    static constexpr char UI_SKIN_PRIZE_BOX_LABEL[] = "PRIZE ROOM";
    static constexpr char UI_SKIN_SPECIAL_LABEL[] = "SPECIAL";

    static constexpr int START_HINT_COUNT = 3;
    /// Coins for a won stage, without and with a video.
    static constexpr int GAME_CLEAR_NORMAL_REWARD = 100;
    static constexpr int GAME_CLEAR_VIDEO_REWARD = 300;
    /// The price of a tier's next skin, by how many are unlocked.
    static constexpr std::array COMMON_UNLOCK_PRICE{900, 1080, 1260, 1440, 1620, 1800, 1980, 2160, 2340};
    static constexpr std::array COMMON_PLUS_UNLOCK_PRICE{1800, 2160, 2520, 2880, 3240, 3600, 3960, 4320, 4680, 5040};
    /// Coins for the shop's video.
    static constexpr int UI_SKIN_GET_COIN = 200;

    /// Wins that fill the reward meter.
    static constexpr int REACH_REWARD = 10;
    /// How full the meter is drawn at each step.
    static constexpr std::array UI_PROGRESS_STOPPES{0.0f,   0.12f,  0.22f,  0.32f,  0.417f, 0.515f,
                                                    0.617f, 0.715f, 0.815f, 0.915f, 1.0f};

    static constexpr char DEFAULT_SKIN[] = "Skin_1";
    static constexpr char SKIN_ICON_LOCKED[] = "icon_skin_off";
    /// Saved in place of a reward skin when none is left.
    static constexpr char SKIN_NULL[] = "NULL";

    static constexpr std::array PRIZE_BOX_REWARD_COINS{200, 300, 430, 530, 790, 1010};
    /// The prize room's top prize, in coins, when no skin is left.
    static constexpr int PRIZE_BOX_REWARD_MAX_SKIN = 1200;

    static inline const Vec3 Vec3Zero{0, 0, 0};
};
