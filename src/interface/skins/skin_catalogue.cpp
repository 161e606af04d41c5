/*
 * Builds a record for each skin file, adds the saved choices, and keeps the result in one state
 * that the static methods share. InitSkins has to run before the getters, which hand out whatever
 * that state holds. Records are shared by pointer, so a skin that is unlocked or equipped here
 * changes for whoever holds it. What must last is saved by asset name and looked up again at the
 * next build. Prices are stored numbers, to be worked out again after an unlock.
 */
#include "interface/skins/skin_catalogue.h"

#include <algorithm>

#include "core/common_define.h"
#include "core/game_manager.h"
#include "engine/assets/resources.h"
#include "engine/base/random.h"
#include "engine/store/store.h"
#include "engine/system.h"
#include "engine/visual/skinned_renderer.h"
#include "framework/layers.h"
#include "interface/skins/skin_object.h"

namespace {

using Skins = SkinCatalogue::Skins;
using Tier = Define::SkinType;

// The names of the renderers that take a skin.
constexpr char Enemy_1[] = "CH_Pimp";
constexpr char Enemy_2[] = "CH_Robber";
/// The second tier opens with one more of the first than this.
constexpr int kCommonSkinsBeforePlus = 5;

struct State {
    /// `all[i]` belongs to `objects[i]`.
    std::vector<SkinObject> objects;
    Skins all;
    Skins unlocked;
    SkinRef equipped, rewardForProgress, rewardForPrizeBox;
    int commonPrice = 0;
    int commonPlusPrice = 0;
    bool hasShownGetSkin = false;
    bool isSkinsInitialized = false;
    /// Of the store's values that it was built from. A save read late may have brought other skins.
    int storeRevision = 0;
};

State& Catalogue() {
    return PerRun<State>();
}

// Gives the first record with exactly this name, or null.
SkinRef Named(const Skins& skins, std::string_view name) {
    const auto found = std::ranges::find_if(skins, [&](const SkinRef& skin) { return skin->AssetName == name; });
    return found == skins.end() ? nullptr : *found;
}

int UnlockedCount(Tier tier) {
    return static_cast<int>(std::ranges::count_if(SkinCatalogue::SkinsOf(tier), &Skin::Unlocked));
}

// An index outside the table takes the nearest end: with three prices, -1 gives the first and 7
// the third. The table must not be empty.
template <class Prices>
int PriceAt(const Prices& prices, int index) {
    return prices[std::clamp(index, 0, static_cast<int>(std::size(prices)) - 1)];
}

// The two prize box tiers share one reward, so a draw can land in either.
Skins PrizeRoomSkins() {
    Skins skins = SkinCatalogue::PrizeBoxSkins();
    std::ranges::copy(SkinCatalogue::PrizeBox2Skins(), std::back_inserter(skins));
    return skins;
}

/// Draws a locked skin into `reward`, another than before if there is a choice, and returns the name to save.
std::string DrawReward(SkinRef& reward, Skins candidates) {
    // Unlocked skins go first, so that the size test below counts real choices.
    std::erase_if(candidates, [](const SkinRef& skin) { return skin->Unlocked; });
    // With two skins locked and one of them held, the other is certain to come. With one locked,
    // it is drawn again even if it is the one held.
    if (candidates.size() > 1) std::erase(candidates, reward);
    reward = candidates.empty() ? nullptr : candidates[Random::Range(0, static_cast<int>(candidates.size()))];
    return reward ? reward->AssetName : Define::SKIN_NULL;
}

/// What the files under Skin/ hold, read once for every run that sees the same files.
struct SkinFiles {
    // Empty until the first read, which tells a folder not yet read from one that holds no skins.
    std::optional<std::vector<SkinObject>> objects;
};

// Returns a copy of the kept list, so each state owns its objects and can be replaced without
// another read.
std::vector<SkinObject> LoadSkinObjects() {
    std::optional<std::vector<SkinObject>>& kept = Resources::Kept<SkinFiles>().objects;
    if (kept) return *kept;
    std::vector<SkinObject>& objects = kept.emplace();
    for (const std::string& path : Resources::List("Skin")) {
        std::optional<SkinObject> object = Resources::LoadRecord<SkinObject>(path);
        // A file that does not load, or that has no asset name, is passed over, since skins are
        // saved and found by that name.
        if (object && !object->AssetName.empty()) objects.push_back(std::move(*object));
    }
    // Catalogue order comes from here. Skins with equal indexes keep the order in which the folder
    // listed them.
    std::ranges::stable_sort(objects, {}, &SkinObject::Index);
    return objects;
}

// The parent's layer and the renderer's own name must both match; a renderer without a parent
// takes no skin.
bool TakesSkin(Ref<SceneObject> renderer) {
    const Ref<SceneObject> character = renderer->Parent();
    return character && (character->Layer() == Layers::ENERMY || character->Layer() == Layers::NEW_HURT_OBJ) &&
           (renderer->Name() == Enemy_1 || renderer->Name() == Enemy_2);
}

}  // namespace

// Builds again only if there is no catalogue yet or the store's revision has changed since the
// last build.
void SkinCatalogue::InitSkins() {
    if (!Catalogue().isSkinsInitialized || Catalogue().storeRevision != Store::Revision()) ReinitSkins();
}

void SkinCatalogue::ReinitSkins() {
    // The new state is in place before it is filled, because the lookups, draws and prices below
    // read it through Catalogue(). Fields not named here go back to their defaults, so the shop
    // counts as not yet offered.
    State& state =
        Catalogue() = {.objects = LoadSkinObjects(), .isSkinsInitialized = true, .storeRevision = Store::Revision()};
    for (const SkinObject& object : state.objects) state.all.push_back(object.GetSkin());
    std::ranges::copy_if(state.all, std::back_inserter(state.unlocked), &Skin::Unlocked);

    if (CommonDefine::EquippedSkin().empty()) CommonDefine::SetEquippedSkin(Define::DEFAULT_SKIN);
    // Null if no skin has the saved name; ReplaceSkin then leaves the targets as they are.
    state.equipped = Named(state.all, CommonDefine::EquippedSkin());

    // A saved reward is kept if its tier still has a skin of that name. Otherwise a new one is
    // drawn and saved.
    state.rewardForProgress = Named(SpecialSkins(), CommonDefine::RewardForProgress());
    if (!state.rewardForProgress) GetNextRewardForProgress();
    state.rewardForPrizeBox = Named(PrizeRoomSkins(), CommonDefine::RewardForPrizeBox());
    if (!state.rewardForPrizeBox) GetNextRewardForPrizeBox();

    // Prices depend on how many skins are unlocked, so they wait until the records are in place.
    CalculateUnlockPrice();
    CalculateUnlockCommonPlusPrice();
}

const Skins& SkinCatalogue::AllSkins() {
    return Catalogue().all;
}

Skins SkinCatalogue::SkinsOf(Tier tier) {
    // The list is a copy that callers may change, but the records in it are the shared ones.
    Skins skins = AllSkins();
    std::erase_if(skins, [tier](const SkinRef& skin) { return skin->Tier != tier; });
    return skins;
}

const std::vector<SkinObject>& SkinCatalogue::SkinObjects() {
    return Catalogue().objects;
}

const Skins& SkinCatalogue::UnlockedSkins() {
    return Catalogue().unlocked;
}

SkinRef SkinCatalogue::DefaultSkin() {
    // Looks in the common tier only, and gives null if the name is not there.
    return Named(CommonSkins(), Define::DEFAULT_SKIN);
}

SkinRef SkinCatalogue::EquippedSkin() {
    return Catalogue().equipped;
}

const SkinObject* SkinCatalogue::GetSkinObject(const SkinRef& skin) {
    // Compares pointers, so an equal copy of a record is not found. The position also serves as
    // the index into the objects, which holds because both lists are filled in one order. The
    // result points into the state and is good until the next rebuild.
    const auto found = std::ranges::find(AllSkins(), skin);
    return found == AllSkins().end() ? nullptr : &SkinObjects()[found - AllSkins().begin()];
}

const SkinObject* SkinCatalogue::GetSkinObject(std::string_view assetName) {
    return GetSkinObject(Named(AllSkins(), assetName));
}

void SkinCatalogue::UnlockSkin(const SkinRef& skin) {
    Skins& unlocked = Catalogue().unlocked;
    // The list is written whole, so it takes in first what a save read late brought. The skins stay the same
    // objects, for the shop holds them.
    for (const std::string& name : CommonDefine::UnlockedSkins()) {
        const SkinRef saved = Named(AllSkins(), name);
        // Names without a record are passed over, and skins already listed are not added twice.
        if (!saved || std::ranges::count(unlocked, saved) > 0) continue;
        saved->Unlocked = true;
        unlocked.push_back(saved);
    }
    // The skin must not be null. One that is already listed keeps its place.
    skin->Unlocked = true;
    if (std::ranges::count(unlocked, skin) == 0) unlocked.push_back(skin);
    std::vector<std::string> names;
    std::ranges::transform(unlocked, std::back_inserter(names), &Skin::AssetName);
    CommonDefine::SetUnlockedSkins(names);
}

void SkinCatalogue::EquipSkin(const SkinRef& skin) {
    const bool cheating = CommonDefine::CheatUnlockAllSkins();
    // The old mark is cleared before the new one is set, so equipping the worn skin again leaves
    // it marked.
    if (const SkinRef previous = cheating ? CommonDefine::CheatEquippedSkin() : EquippedSkin()) {
        previous->Equipped = false;
    }
    skin->Equipped = true;
    // Set with or without the cheat, since ReplaceSkin dresses the targets from it.
    Catalogue().equipped = skin;
    // A choice made under the cheat leaves the saved name alone, so the next build returns to the
    // skin that was saved.
    if (cheating) {
        CommonDefine::SetCheatEquippedSkin(skin);
    } else {
        CommonDefine::SetEquippedSkin(skin->AssetName);
    }
}

void SkinCatalogue::ReplaceSkin() {
    // Of several renderers of one character, the last is dressed.
    std::vector<Ref<SkinnedRenderer>> renderers;
    for (const Ref<SkinnedRenderer> renderer : GameManager::Instance()->Object()->GetAllInChildren<SkinnedRenderer>()) {
        if (!TakesSkin(renderer)) continue;
        // A later renderer of the same character takes over the earlier one's slot. If one
        // character has two renderers and the next has one, the list holds two entries, which get
        // variants 0 and 1.
        const auto sibling = std::ranges::find_if(renderers, [&](Ref<SkinnedRenderer> other) {
            return other->Object()->Parent() == renderer->Object()->Parent();
        });
        (sibling == renderers.end() ? renderers.emplace_back() : *sibling) = renderer;
    }
    int variant = 0;
    for (const Ref<SkinnedRenderer> renderer : renderers) ApplySkin(renderer, GetSkinObject(EquippedSkin()), variant++);
}

void SkinCatalogue::ApplySkin(Ref<SkinnedRenderer> renderer, const SkinObject* skinObject, int variant) {
    // A null on either side changes nothing, so callers can pass on the result of GetSkinObject
    // unchecked.
    if (!renderer || !skinObject) return;
    renderer->SetModel(skinObject->Mesh);
    renderer->SetMaterial(skinObject->MaterialOf(variant));
}

SkinRef SkinCatalogue::RewardForProgress() {
    return Catalogue().rewardForProgress;
}

SkinRef SkinCatalogue::RewardForPrizeBox() {
    return Catalogue().rewardForPrizeBox;
}

void SkinCatalogue::GetNextRewardForProgress() {
    // DrawReward changes the state through its reference and returns the name, so the held and the
    // saved reward change together.
    CommonDefine::SetRewardForProgress(DrawReward(Catalogue().rewardForProgress, SpecialSkins()));
}

void SkinCatalogue::GetNextRewardForPrizeBox() {
    CommonDefine::SetRewardForPrizeBox(DrawReward(Catalogue().rewardForPrizeBox, PrizeRoomSkins()));
    Log::Debug("[GAME] RewardForPrizeBox: {}", CommonDefine::RewardForPrizeBox());
}

bool SkinCatalogue::HasAvailableSkin(Tier tier) {
    // A tier without skins counts as all unlocked, and so has nothing to offer.
    return !std::ranges::all_of(SkinsOf(tier), &Skin::Unlocked);
}

bool SkinCatalogue::CanUseCommonPlusSkin() {
    // Five unlocked common skins are too few; the sixth opens the tier.
    return UnlockedCount(Tier::Common) > kCommonSkinsBeforePlus;
}

int SkinCatalogue::UnlockCommonPrice() {
    return Catalogue().commonPrice;
}

int SkinCatalogue::UnlockCommonPlusPrice() {
    return Catalogue().commonPlusPrice;
}

// One unlocked skin gives index 0 and the first price, three give the third. None gives -1, which
// PriceAt raises to 0.
void SkinCatalogue::CalculateUnlockPrice() {
    // The free skin does not raise the price.
    Catalogue().commonPrice = PriceAt(Define::COMMON_UNLOCK_PRICE, UnlockedCount(Tier::Common) - 1);
}

// Nothing is subtracted here: no unlocked skin gives the first price, and two give the third.
void SkinCatalogue::CalculateUnlockCommonPlusPrice() {
    Catalogue().commonPlusPrice = PriceAt(Define::COMMON_PLUS_UNLOCK_PRICE, UnlockedCount(Tier::CommonPlus));
}

bool SkinCatalogue::HasShownGetSkin() {
    return Catalogue().hasShownGetSkin;
}

void SkinCatalogue::SetHasShownGetSkin(bool shown) {
    Catalogue().hasShownGetSkin = shown;
}
