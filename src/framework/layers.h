#pragma once

/// Physics layer numbers.
struct Layers {
    static constexpr int DEFAULT = 0;
    static constexpr int TRANSPARENT_FX = 1;
    static constexpr int IGNORE_RAYCAST = 2;
    static constexpr int WATER = 4;
    static constexpr int UI = 5;
    static constexpr int BACKGROUND = 8;
    /// The bodies of characters.
    static constexpr int ENERMY = 9;
    /// Burst by a tap.
    static constexpr int DESTROYABLE_OBJECT = 10;
    /// Kills on contact.
    static constexpr int HURT_OBJECT = 11;
    static constexpr int GUN = 12;
    static constexpr int VIRTUAL_WALL_POINTER = 13;
    /// Blasts that are only for show.
    static constexpr int HARMLESS_EFFECT = 15;
    /// Kills on contact and spills blood.
    static constexpr int NEW_HURT_OBJ = 17;
};

/// The layers as bits of a mask.
struct LayersMask {
    static constexpr int DEFAULT = 1 << Layers::DEFAULT;
    static constexpr int TRANSPARENT_FX = 1 << Layers::TRANSPARENT_FX;
    static constexpr int IGNORE_RAYCAST = 1 << Layers::IGNORE_RAYCAST;
    static constexpr int WATER = 1 << Layers::WATER;
    static constexpr int UI = 1 << Layers::UI;
    static constexpr int BACKGROUND = 1 << Layers::BACKGROUND;
    static constexpr int ENERMY = 1 << Layers::ENERMY;
    static constexpr int DESTROYABLE_OBJECT = 1 << Layers::DESTROYABLE_OBJECT;
    static constexpr int HURT_OBJECT = 1 << Layers::HURT_OBJECT;
    static constexpr int GUN = 1 << Layers::GUN;
    static constexpr int VIRTUAL_WALL_POINTER = 1 << Layers::VIRTUAL_WALL_POINTER;
};
