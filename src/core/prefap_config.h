#pragma once

#include "engine/assets/template.h"

/// The effect templates that stages and building blocks share.
struct PrefapConfig {
    /// Loaded on first use. If the file is missing that is logged, and every template is empty.
    static const PrefapConfig& Entity();

    /// The older blood effect.
    Template BloodFx;
    /// The blood of a character's death.
    Template BloodFxNew;
    Template Bullet_GoldFire_Small_MuzzleFlare;
    RECORD(BloodFx, BloodFxNew, Bullet_GoldFire_Small_MuzzleFlare)
};
