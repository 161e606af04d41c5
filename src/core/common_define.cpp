#include "core/common_define.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "engine/store/store.h"
#include "engine/system.h"
#include "framework/define.h"
#include "framework/utility/string_extensions.h"

namespace {

constexpr char kSkinSeparator[] = "|";

struct UnsavedProgress {
    bool unlockedSkinsChanged = true;
    std::vector<std::string> listUnlockedCached;
    /// Of the store's values that the list was read from.
    int storeRevision = 0;
    bool cheatUnlockAllSkins = false;
    std::shared_ptr<Skin> cheatEquippedSkin;
};

std::string KeyFor(std::string_view format, int number) {
    return StringExtensions::Format(format, std::to_string(number));
}

using Key = CommonDefine;

/// What goes with the position: the coins, the hints held, the reward meter, the prize rooms and what is worn, each
/// with the value that a fresh start reads.
const std::pair<std::string_view, StoredValue> kProgress[] = {
    {Key::Key_Current_Stage, 1},
    {Key::Key_Total_Coin, 0},
    {Key::Key_Hint_Count, Define::START_HINT_COUNT},
    {Key::Key_Reward_Progress, 0},
    {Key::Key_Reward_For_Progress, ""},
    {Key::Key_Reward_For_Prize_Box, ""},
    {Key::Key_Prize_Box_Openned, 0},
    {Key::Key_Equipped_Skin, ""},
    {Key::Key_Current_Skin, 3},
};

/// What the keys made from a format have in common.
std::string_view PrefixOf(std::string_view format) {
    return format.substr(0, format.find('{'));
}

int IntOf(const StoredValues& values, std::string_view key, int fallback) {
    const auto found = values.find(key);
    return found == values.end() ? fallback : Store::WholeNumber(found->second).value_or(fallback);
}

/// The names of a stored skin list, without the empty one that an empty list reads as.
std::vector<std::string> SkinsIn(const StoredValue* value) {
    const std::string* names = value ? std::get_if<std::string>(value) : nullptr;
    std::vector<std::string> skins;
    if (names) skins = StringExtensions::Split(*names, kSkinSeparator);
    std::erase(skins, "");
    return skins;
}

/// The save could not be read at start-up, and the player played on from a fresh start. Of the two, the one that
/// is further on, by position and then by coins, keeps its progress whole: its position with its coins, so that no
/// win paid on either is counted twice. A tie keeps the file's, so that a fresh start never replaces a save. What
/// was bought or unlocked on either is kept: the skins, and each position's hint and tutorial.
StoredValues SettleProgress(const StoredValues& file, const StoredValues& meanwhile) {
    StoredValues kept = Store::KeepTheFile(file, meanwhile);
    const auto progress = [](const StoredValues& side) {
        return std::pair(IntOf(side, Key::Key_Current_Stage, 1), IntOf(side, Key::Key_Total_Coin, 0));
    };
    const StoredValues& further = progress(meanwhile) > progress(file) ? meanwhile : file;
    for (const auto& [key, fresh] : kProgress) {
        const auto found = further.find(key);
        kept[std::string(key)] = found == further.end() ? fresh : found->second;
    }

    const auto skinsOf = [](const StoredValues& side) {
        const auto found = side.find(Key::Key_Unlocked_Skins);
        return SkinsIn(found == side.end() ? nullptr : &found->second);
    };
    std::vector<std::string> skins = skinsOf(further);
    for (std::string& name : skinsOf(&further == &file ? meanwhile : file)) {
        if (std::ranges::count(skins, name) == 0) skins.push_back(std::move(name));
    }
    if (!skins.empty()) kept[Key::Key_Unlocked_Skins] = fmt::to_string(fmt::join(skins, kSkinSeparator));

    // A flag set on either side stays set.
    for (const auto& [key, value] : meanwhile) {
        const bool isUnlock = key.starts_with(PrefixOf(Key::Key_Show_Hint_For_Stage)) ||
                              key.starts_with(PrefixOf(Key::Key_Show_Tutorial_For_Stage));
        if (const int* flag = std::get_if<int>(&value); isUnlock && flag && *flag != 0) kept[key] = 1;
    }
    return kept;
}

/// The game's rule is the store's from the program's start.
[[maybe_unused]] const bool kSettles = (Store::SetSettle(SettleProgress), true);

/// Of two positions written by two copies of the game on one save, the further one.
StoredValue FurtherPosition(const StoredValue*, const StoredValue& theirs, const StoredValue& mine) {
    const std::optional<int> held = Store::WholeNumber(theirs), own = Store::WholeNumber(mine);
    return held && own && *held > *own ? theirs : mine;
}

/// The steps of the meter that each copy went meanwhile, added up. The meter goes round: a step past the last is the
/// first again.
StoredValue MeterSteps(const StoredValue* before, const StoredValue& theirs, const StoredValue& mine) {
    const std::optional<int> sum =
        Store::WholeNumber(Store::AddUp(0, std::numeric_limits<int>::min())(before, theirs, mine));
    if (!sum) return mine;
    return (*sum % Define::REACH_REWARD + Define::REACH_REWARD) % Define::REACH_REWARD;
}

/// The file's skins, with those that this copy unlocked since and without those that it gave up.
StoredValue BothSidesSkins(const StoredValue* before, const StoredValue& theirs, const StoredValue& mine) {
    const std::vector<std::string> had = SkinsIn(before), own = SkinsIn(&mine);
    const auto has = [](const std::vector<std::string>& skins, const std::string& name) {
        return std::ranges::count(skins, name) > 0;
    };
    std::vector<std::string> skins = SkinsIn(&theirs);
    std::erase_if(skins, [&](const std::string& name) { return has(had, name) && !has(own, name); });
    for (const std::string& name : own) {
        if (!has(had, name) && !has(skins, name)) skins.push_back(name);
    }
    return fmt::to_string(fmt::join(skins, kSkinSeparator));
}

/// Another copy of the game played on the same save and wrote some of this one's keys meanwhile. What was won or spent
/// in each is added up: coins, hints, prize rooms and the meter's steps; the position is the further one, and the
/// skins are those of both. The rest keep this copy's value.
bool SetMergeRules() {
    Store::SetMerge(Key::Key_Total_Coin, Store::AddUp(0, 0));
    Store::SetMerge(Key::Key_Prize_Box_Openned, Store::AddUp(0, 0));
    Store::SetMerge(Key::Key_Hint_Count, Store::AddUp(Define::START_HINT_COUNT, 0));
    Store::SetMerge(Key::Key_Current_Stage, FurtherPosition);
    Store::SetMerge(Key::Key_Reward_Progress, MeterSteps);
    Store::SetMerge(Key::Key_Unlocked_Skins, BothSidesSkins);
    return true;
}

[[maybe_unused]] const bool kMerges = SetMergeRules();

}  // namespace

// clang-format off
const std::vector<int> CommonDefine::ListOrderStage = {
    1, 37, 5, 23, 235, 79, 13, 236, 209, 50, 60, 94, 48, 56, 59, 65, 90, 218, 53, 113,  // from 1
    186, 57, 58, 105, 77, 252, 12, 62, 174, 247, 61, 148, 107, 70, 64, 67, 211, 73, 229, 262,  // from 21
    75, 66, 78, 80, 82, 83, 263, 85, 86, 88, 89, 91, 92, 93, 253, 96, 97, 98, 99, 255,  // from 41
    102, 103, 104, 248, 106, 108, 95, 110, 112, 114, 115, 116, 117, 100, 119, 120, 257, 123, 124, 125,  // from 61
    127, 128, 131, 132, 135, 136, 137, 139, 141, 144, 145, 146, 147, 149, 150, 151, 49, 160, 161, 164,  // from 81
    173, 175, 176, 179, 181, 184, 195, 188, 189, 190, 192, 194, 187, 196, 197, 198, 199, 30, 201, 202,  // from 101
    203, 204, 205, 207, 208, 210, 52, 212, 213, 214, 217, 219, 221, 222, 223, 224, 81, 159, 41, 126,  // from 121
    142, 155, 182, 225, 226, 227, 228, 231, 232, 233, 238, 239, 240, 242, 244, 245, 246, 249, 250, 254,  // from 141
    258, 259, 260, 264, 265, 266, 267, 268, 269, 270, 271, 272, 273, 275, 276, 277, 54, 55, 63, 71,  // from 161
    109, 153, 163, 167, 178, 138, 278, 279, 280, 281, 283, 284, 285, 288, 289, 290, 291, 293, 294, 295,  // from 181
    296, 297, 300, 301, 304, 305, 306, 307, 308, 309, 310, 311, 312, 313, 314, 315, 316,  // from 201
};
// clang-format on

const std::vector<int> CommonDefine::ListRemovedStage = {
    2,   3,   4,   6,   7,   8,   9,   10,  11,  14,  15,  16,  17,  18,  19,  20,  21,  22,  24,  25,
    26,  27,  28,  29,  31,  32,  33,  34,  35,  36,  38,  39,  40,  42,  43,  44,  45,  46,  47,  51,
    68,  69,  72,  74,  76,  84,  87,  101, 111, 121, 122, 129, 130, 133, 134, 152, 154, 156, 157, 162,
    165, 168, 170, 171, 172, 183, 191, 193, 200, 206, 220, 216, 230, 241, 243, 251, 256, 261, 274, 118,
    177, 234, 140, 143, 166, 169, 237, 180, 185, 215, 282, 286, 287, 298, 299, 302};

int CommonDefine::MaxStage() {
    return static_cast<int>(ListOrderStage.size());
}

int CommonDefine::GetStageIndexByOrder(int position) {
    return ListOrderStage[static_cast<size_t>(std::clamp(position, 1, MaxStage()) - 1)];
}

std::string CommonDefine::StageAddress(int stage) {
    return KeyFor("Stage_{0}", stage);
}

int CommonDefine::CurrentStage() {
    // A win adds one, which must not overflow.
    return std::clamp(Store::GetInt(Key_Current_Stage, 1), 1, std::numeric_limits<int>::max() - 1);
}

void CommonDefine::SetCurrentStage(int position) {
    Store::SetInt(Key_Current_Stage, position);
}

int CommonDefine::CurrentSkin() {
    return Store::GetInt(Key_Current_Skin, 3);
}

void CommonDefine::SetCurrentSkin(int skin) {
    Store::SetInt(Key_Current_Skin, skin);
}

bool CommonDefine::ShouldShowHintTutorial() {
    return Store::GetInt(Key_Is_Show_Hint_Tutorial, 1) != 0;
}

void CommonDefine::SetShouldShowHintTutorial(bool value) {
    Store::SetInt(Key_Is_Show_Hint_Tutorial, value ? 1 : 0);
}

bool CommonDefine::IsShowHintForStage(int position) {
    return Store::GetInt(KeyFor(Key_Show_Hint_For_Stage, position)) != 0;
}

void CommonDefine::SetIsShowHintForStage(int position, bool value) {
    Store::SetInt(KeyFor(Key_Show_Hint_For_Stage, position), value ? 1 : 0);
}

bool CommonDefine::IsShowTutorialForStage(int stage) {
    return Store::GetInt(KeyFor(Key_Show_Tutorial_For_Stage, stage)) != 0;
}

void CommonDefine::SetIsShowTutorialForStage(int stage, bool value) {
    Store::SetInt(KeyFor(Key_Show_Tutorial_For_Stage, stage), value ? 1 : 0);
}

int CommonDefine::TotalCoin() {
    return std::max(Store::GetInt(Key_Total_Coin), 0);
}

void CommonDefine::SetTotalCoin(int coins) {
    Store::SetInt(Key_Total_Coin, coins);
}

int CommonDefine::HintCount() {
    return std::max(Store::GetInt(Key_Hint_Count, Define::START_HINT_COUNT), 0);
}

void CommonDefine::SetHintCount(int count) {
    Store::SetInt(Key_Hint_Count, count);
}

std::vector<std::string>& CommonDefine::UnlockedSkins() {
    UnsavedProgress& progress = PerRun<UnsavedProgress>();
    if (std::exchange(progress.unlockedSkinsChanged, false) ||
        std::exchange(progress.storeRevision, Store::Revision()) != Store::Revision()) {
        progress.listUnlockedCached = StringExtensions::Split(Store::GetString(Key_Unlocked_Skins), kSkinSeparator);
    }
    return progress.listUnlockedCached;
}

void CommonDefine::SetUnlockedSkins(const std::vector<std::string>& names) {
    PerRun<UnsavedProgress>().unlockedSkinsChanged = true;
    Store::SetString(Key_Unlocked_Skins, fmt::to_string(fmt::join(names, kSkinSeparator)));
}

std::string CommonDefine::EquippedSkin() {
    return Store::GetString(Key_Equipped_Skin);
}

void CommonDefine::SetEquippedSkin(std::string name) {
    Store::SetString(Key_Equipped_Skin, std::move(name));
}

std::string CommonDefine::RewardForProgress() {
    return Store::GetString(Key_Reward_For_Progress);
}

void CommonDefine::SetRewardForProgress(std::string name) {
    Store::SetString(Key_Reward_For_Progress, std::move(name));
}

int CommonDefine::RewardProgress() {
    return std::clamp(Store::GetInt(Key_Reward_Progress), 0, Define::REACH_REWARD - 1);
}

void CommonDefine::SetRewardProgress(int step) {
    Store::SetInt(Key_Reward_Progress, step);
}

std::string CommonDefine::RewardForPrizeBox() {
    return Store::GetString(Key_Reward_For_Prize_Box);
}

void CommonDefine::SetRewardForPrizeBox(std::string name) {
    Store::SetString(Key_Reward_For_Prize_Box, std::move(name));
}

int CommonDefine::PrizeBoxOpenned() {
    return std::max(Store::GetInt(Key_Prize_Box_Openned), 0);
}

void CommonDefine::SetPrizeBoxOpenned(int count) {
    Store::SetInt(Key_Prize_Box_Openned, count);
}

bool CommonDefine::CheatUnlockAllSkins() {
    return PerRun<UnsavedProgress>().cheatUnlockAllSkins;
}

void CommonDefine::SetCheatUnlockAllSkins(bool value) {
    PerRun<UnsavedProgress>().cheatUnlockAllSkins = value;
}

std::shared_ptr<Skin> CommonDefine::CheatEquippedSkin() {
    return PerRun<UnsavedProgress>().cheatEquippedSkin;
}

void CommonDefine::SetCheatEquippedSkin(std::shared_ptr<Skin> skin) {
    PerRun<UnsavedProgress>().cheatEquippedSkin = std::move(skin);
}
