#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/ref.h"
#include "interface/skins/skin.h"

class SkinnedRenderer;
struct SkinObject;

/// Which skins there are, which the player has and wears, and which come next. It outlives scenes, and is reached as
/// the static side of `SkinManager`.
class SkinCatalogue {
public:
    using Skins = std::vector<SkinRef>;

    /// Builds the catalogue from Skin/ and the saved values, once.
    static void InitSkins();
    static void ReinitSkins();

    /// In catalogue order.
    static const Skins& AllSkins();
    static Skins SkinsOf(Define::SkinType tier);
    static Skins CommonSkins() { return SkinsOf(Define::SkinType::Common); }
    static Skins CommonPlusSkins() { return SkinsOf(Define::SkinType::CommonPlus); }
    static Skins PrizeBoxSkins() { return SkinsOf(Define::SkinType::PrizeBox); }
    static Skins PrizeBox2Skins() { return SkinsOf(Define::SkinType::PrizeBox2); }
    static Skins SpecialSkins() { return SkinsOf(Define::SkinType::Special); }
    /// One for each of `AllSkins`, in the same order.
    static const std::vector<SkinObject>& SkinObjects();
    /// In the order in which they were unlocked.
    static const Skins& UnlockedSkins();
    static SkinRef DefaultSkin();
    static SkinRef EquippedSkin();
    /// Null for a skin that is not in the catalogue.
    static const SkinObject* GetSkinObject(const SkinRef& skin);
    static const SkinObject* GetSkinObject(std::string_view assetName);

    /// Leaves the prices as they are.
    static void UnlockSkin(const SkinRef& skin);
    static void EquipSkin(const SkinRef& skin);
    /// Dresses the stage's targets in the equipped skin.
    static void ReplaceSkin();
    static void ApplySkin(Ref<SkinnedRenderer> renderer, const SkinObject* skinObject, int variant);

    /// The reward meter's prize and the prize room's; none when their tiers are all unlocked.
    static SkinRef RewardForProgress();
    static SkinRef RewardForPrizeBox();
    static void GetNextRewardForProgress();
    static void GetNextRewardForPrizeBox();

    /// Whether the tier still holds a locked skin.
    static bool HasAvailableSkin(Define::SkinType tier);
    static bool HasAvailableCommonSkin() { return HasAvailableSkin(Define::SkinType::Common); }
    static bool HasAvailableCommonPlusSkin() { return HasAvailableSkin(Define::SkinType::CommonPlus); }
    static bool HasAvailablePrizeBoxSkin() { return HasAvailableSkin(Define::SkinType::PrizeBox); }
    static bool HasAvailablePrizeBox2Skin() { return HasAvailableSkin(Define::SkinType::PrizeBox2); }
    static bool HasAvailableSpecialSkin() { return HasAvailableSkin(Define::SkinType::Special); }
    static bool CanUseCommonPlusSkin();
    static int UnlockCommonPrice();
    static int UnlockCommonPlusPrice();
    static void CalculateUnlockPrice();
    static void CalculateUnlockCommonPlusPrice();

    /// Whether the clear screen has offered the shop.
    static bool HasShownGetSkin();
    static void SetHasShownGetSkin(bool shown);
};
