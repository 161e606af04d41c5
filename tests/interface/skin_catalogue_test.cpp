/*
 * Tests the skin catalogue on assets made up here: its order, its prices, the draw of rewards and
 * who gets dressed. The fixture removes the game's skins and leaves one default with two
 * colourings. A test then adds its own skins and loads the catalogue, in that order, as skins are
 * read when it loads.
 */
#include "engine/visual/skinned_renderer.h"
#include "interface/screen_test.h"
#include "interface/skins/skin_manager.h"

using testing::ElementsAre;

namespace {

/// A catalogue of its own in place of the game's.
class SkinCatalogueTest : public ScreenTest {
protected:
    SkinCatalogueTest() {
        for (const std::string& path : Resources::List("Skin")) Resources::Provide(path, std::nullopt);
        AddSkin("{AssetName: Skin_1, Index: 1, InitialUnlocked: true, TextureAdress: [first, second]}");
        Resources::Provide("SkinTexture/first", "{top: [1, 0, 0, 1]}");
        Resources::Provide("SkinTexture/second", "{top: [0, 1, 0, 1]}");
    }

    // The two-digit number keeps the paths in the order of adding when they are sorted as text.
    void AddSkin(std::string yaml) { Resources::Provide(fmt::format("Skin/test{:02}", _files++), std::move(yaml)); }

    void AddSkins(std::string_view tier, int count) {
        // The doubled braces come out as single ones. The tier also starts the name, so one skin
        // of tier PrizeBox2 is called PrizeBox20. All share one index, which leaves their order to
        // the sort.
        for (int i = 0; i < count; ++i) AddSkin(fmt::format("{{AssetName: {0}{1}, Index: 5, Tier: {0}}}", tier, i));
    }

private:
    int _files = 0;
};

TEST_F(SkinCatalogueTest, SortsStablyAndLeavesNamelessAssetsOut) {
    AddSkins("Common", 2);
    AddSkin("{Index: 2}");
    AddSkin("{AssetName: Early, Index: 0}");
    SkinManager::InitSkins();
    std::vector<std::string> names;
    std::ranges::transform(SkinManager::AllSkins(), std::back_inserter(names), &Skin::AssetName);
    EXPECT_THAT(names, ElementsAre("Early", "Skin_1", "Common0", "Common1"));
    EXPECT_EQ(SkinManager::EquippedSkin(), SkinManager::DefaultSkin());
}

TEST_F(SkinCatalogueTest, PricesFollowTheSavedUnlocks) {
    AddSkins("Common", 9);
    SkinManager::InitSkins();
    for (const int price : {900, 1080, 1260, 1440, 1620, 1800, 1980, 2160, 2340}) {
        EXPECT_EQ(SkinManager::UnlockCommonPrice(), price);
        EXPECT_EQ(SkinManager::CanUseCommonPlusSkin(), price >= 1800);
        // Skins are unlocked in list order, so the number owned is also the index of the first one
        // still locked.
        SkinManager::UnlockSkin(SkinManager::AllSkins()[SkinManager::UnlockedSkins().size()]);
        SkinManager::ReinitSkins();
    }
    // Ten are owned now and none of the tier is left, so the price stays at its last value.
    EXPECT_EQ(SkinManager::UnlockCommonPrice(), 2340);
    EXPECT_FALSE(SkinManager::HasAvailableCommonSkin());
}

TEST_F(SkinCatalogueTest, RewardsAreDrawnAnewForAnUnknownNameAndUntilNoneIsLeft) {
    AddSkins("Special", 2);
    AddSkins("PrizeBox2", 1);
    CommonDefine::SetRewardForProgress("Retired");
    CommonDefine::SetRewardForPrizeBox("Retired");
    SkinManager::InitSkins();
    EXPECT_EQ(CommonDefine::RewardForPrizeBox(), "PrizeBox20");
    // With two skins in the tier, each draw has to switch to the other one.
    for (int draw = 0; draw < 6; ++draw) {
        const SkinRef before = SkinManager::RewardForProgress();
        ASSERT_TRUE(before);
        SkinManager::GetNextRewardForProgress();
        EXPECT_NE(SkinManager::RewardForProgress(), before);
    }
    for (int left = 2; left > 0; --left) {
        SkinManager::UnlockSkin(SkinManager::RewardForProgress());
        SkinManager::GetNextRewardForProgress();
    }
    EXPECT_FALSE(SkinManager::RewardForProgress());
    EXPECT_EQ(CommonDefine::RewardForProgress(), "NULL");
}

TEST_F(SkinCatalogueTest, OnlyTargetsAreDressedEachInHisColouring) {
    BootStage(R"(
        objects:
          - repeat: [[9, CH_Pimp], [9, Figure], [0, CH_Pimp], [17, CH_Robber], [9, CH_Pimp]]
            layer: $item.0
            objects: [{name: $item.1, SkinnedRenderer: {}}]
    )");
    std::string colourings;
    // The five people give one mark each: 1 for the red top of the first colouring, 2 for the
    // second, and a dash for no skin. The second has the right layer but another name, and the
    // third the name but another layer, so both stay undressed.
    for (const Ref<SkinnedRenderer> renderer : Manager()->Object()->GetAllInChildren<SkinnedRenderer>()) {
        const Material::Slots& slots = renderer->GetMaterial().slots;
        colourings += slots.empty() ? '-' : slots.at("top").r == 1 ? '1' : '2';
    }
    EXPECT_EQ(colourings, "1--22");
}

}  // namespace
