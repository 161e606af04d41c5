#pragma once

#include <memory>
#include <string>

#include "framework/define.h"

/// What the player has of one skin. The catalogue, the shop and the rewards share each record.
struct Skin {
    std::string AssetName;
    Define::SkinType Tier = Define::SkinType::Common;
    bool Unlocked = false;
    bool Equipped = false;
    std::string UnlockedIconName;
    std::string LockedIconName;
};

using SkinRef = std::shared_ptr<Skin>;
