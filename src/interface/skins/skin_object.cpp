/*
 * Joins a skin's asset with the player's saved progress into a record, and recolours its material
 * from a file.
 */
#include "interface/skins/skin_object.h"

#include <algorithm>

#include "core/common_define.h"
#include "engine/assets/resources.h"

namespace {

constexpr char ResourceSkinTextureDir[] = "SkinTexture/";
constexpr int kColourings = 3;

}  // namespace

SkinRef SkinObject::GetSkin() const {
    if (AssetName.empty()) return nullptr;
    const std::string equipped = CommonDefine::EquippedSkin();
    // While no skin is saved as equipped, an initially unlocked one counts as equipped.
    return std::make_shared<Skin>(Skin{
        .AssetName = AssetName,
        .Tier = Tier,
        .Unlocked = InitialUnlocked || std::ranges::count(CommonDefine::UnlockedSkins(), AssetName) > 0,
        .Equipped = equipped.empty() ? InitialUnlocked : equipped == AssetName,
        .UnlockedIconName = AssetName,
        .LockedIconName = Define::SKIN_ICON_LOCKED,
    });
}

Material SkinObject::MaterialOf(int variant) const {
    ::Material material = Material;
    if (TextureAdress.empty()) return material;
    // With two entries last is 1, so variants 1, 2 and 5 all read entry 1.
    const int last = std::min(kColourings, static_cast<int>(TextureAdress.size())) - 1;
    try {
        const Data colouring =
            Resources::ReadData(ResourceSkinTextureDir + TextureAdress[std::clamp(variant, 0, last)]);
        // The whole colouring is read before a slot changes, so a DataError leaves the asset's own
        // colours.
        for (const auto& [slot, color] : Read<::Material::Slots>(colouring)) material.slots[slot] = color;
    } catch (const DataError& error) {
        Log::Error("{}", error.what());
    }
    return material;
}
