#pragma once

#include "engine/scene/fields.h"

struct Surface;

/// A way to recolour a model. In data: a map of these fields, a colour (short for `color`), or `invisible`.
struct Material {
    using Slots = std::map<std::string, Color>;

    std::optional<Color> color;  ///< Replaces every colour of the model.
    Color tint;                  ///< Multiplies every colour.
    float alpha = 1;
    float glow = 0;
    bool invisible = false;
    Slots slots;  ///< Colours for the model's named slots: a skin's colouring.

    /// What scripts see as the colour: `color` where there is one and otherwise `tint`, with the whole alpha.
    Color MainColor() const;
    void SetMainColor(Color main);
    /// The colour in which a surface is drawn.
    Color Paint(const Surface& surface) const;

    bool operator==(const Material&) const = default;
};

void ReadField(const Data& data, Material& material, const Names& names);
