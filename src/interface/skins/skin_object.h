#pragma once

#include "engine/scene/fields.h"
#include "engine/visual/material.h"
#include "engine/visual/model.h"
#include "interface/skins/skin.h"

/// One file under Skin/: another look for the targets.
struct SkinObject {
    /// What is saved, and the name of its icon.
    std::string AssetName;
    /// Its place in the catalogue.
    int Index = 0;
    Define::SkinType Tier = Define::SkinType::Common;
    bool InitialUnlocked = false;
    ::Material Material;
    /// Colourings under SkinTexture/, each a map from slot to colour: for a stage's first target, its second, and all
    /// later ones.
    List<std::string> TextureAdress;
    Model Mesh;
    RECORD(AssetName, Index, Tier, InitialUnlocked, Material, TextureAdress, Mesh)

    /// A new record from the saved values; none for an asset with no name.
    SkinRef GetSkin() const;
    /// The material in that colouring; a short list goes on with its last entry.
    ::Material MaterialOf(int variant) const;
};
