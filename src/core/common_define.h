#pragma once

#include <memory>
#include <string>
#include <vector>

struct Skin;

/// The play order and the player's saved progress. Every setter writes to the settings store at once.
/// A *position* counts from 1 along the play order; a *stage* number names a template.
class CommonDefine {
public:
    /// The shots of a stage whose script sets no other number.
    static constexpr int TotalShoot = 5;
    static constexpr int MaxSkin = 4;
    static const std::vector<int> ListOrderStage;
    /// Stage numbers that were taken out of play.
    static const std::vector<int> ListRemovedStage;

    static constexpr char Key_Current_Stage[] = "current_stage_new_2";
    static constexpr char Key_Current_Skin[] = "current_skin";
    static constexpr char Key_Is_Show_Hint_Tutorial[] = "show_hint_tutorial";
    static constexpr char Key_Show_Hint_For_Stage[] = "show_hint_for_{0}";
    static constexpr char Key_Show_Tutorial_For_Stage[] = "show_tutorial_for_stage_{0}";
    static constexpr char Key_Total_Coin[] = "total_coin";
    static constexpr char Key_Hint_Count[] = "hint_count";
    static constexpr char Key_Unlocked_Skins[] = "unlocked_skins";
    static constexpr char Key_Equipped_Skin[] = "equiped_skins";
    static constexpr char Key_Reward_For_Progress[] = "reward_for_progress";
    static constexpr char Key_Reward_Progress[] = "reward_progress";
    static constexpr char Key_Reward_For_Prize_Box[] = "reward_for_prize_box";
    static constexpr char Key_Prize_Box_Openned[] = "prize_box_openned";

    /// The last position.
    static int MaxStage();
    static const std::vector<int>& GetListStage() { return ListOrderStage; }
    /// The stage that a position plays. Past the end, that is the last one.
    static int GetStageIndexByOrder(int position);
    /// The address of a stage's template.
    static std::string StageAddress(int stage);

    /// The position to be played: at least 1, and past the end once everything is cleared.
    static int CurrentStage();
    static void SetCurrentStage(int position);

    static int CurrentSkin();
    static void SetCurrentSkin(int skin);
    static bool ShouldShowHintTutorial();
    static void SetShouldShowHintTutorial(bool value);
    /// The hint of that position has been unlocked.
    static bool IsShowHintForStage(int position);
    static void SetIsShowHintForStage(int position, bool value);
    static bool IsShowTutorialForStage(int stage);
    static void SetIsShowTutorialForStage(int stage, bool value);

    static int TotalCoin();
    static void SetTotalCoin(int coins);
    static int HintCount();
    static void SetHintCount(int count);

    /// The cached list itself, until the next write. With nothing saved it holds one empty name.
    static std::vector<std::string>& UnlockedSkins();
    static void SetUnlockedSkins(const std::vector<std::string>& names);
    static std::string EquippedSkin();
    static void SetEquippedSkin(std::string name);

    /// The skin that the reward meter offers.
    static std::string RewardForProgress();
    static void SetRewardForProgress(std::string name);
    /// The reward meter's step, from 0 to 9.
    static int RewardProgress();
    static void SetRewardProgress(int step);
    /// The prize room's top prize.
    static std::string RewardForPrizeBox();
    static void SetRewardForPrizeBox(std::string name);
    /// Chests ever opened.
    static int PrizeBoxOpenned();
    static void SetPrizeBoxOpenned(int count);

    // For developers, and never saved.
    static bool CheatUnlockAllSkins();
    static void SetCheatUnlockAllSkins(bool value);
    static std::shared_ptr<Skin> CheatEquippedSkin();
    static void SetCheatEquippedSkin(std::shared_ptr<Skin> skin);
};
