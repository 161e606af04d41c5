/*
 * Combines a material's overrides with a surface's own colour and reads materials from data.
 */
#include "engine/visual/material.h"

#include "engine/visual/mesh.h"

Color Material::MainColor() const {
    return color.value_or(tint).WithAlpha(alpha * tint.a * color.value_or(Color()).a);
}

// Moves the whole alpha into `alpha` and sets the other factors to 1, or an old one would be
// multiplied in again.
void Material::SetMainColor(Color main) {
    (color ? *color : tint) = main.WithAlpha(1);
    tint.a = 1;
    alpha = main.a;
}

Color Material::Paint(const Surface& surface) const {
    const auto filled = slots.find(surface.slot);
    // An overall colour beats a slot's colour, which beats the surface's own.
    const Color base = color.value_or(filled == slots.end() ? surface.color : filled->second);
    // Shade is capped before the tint: 0.8 * 1.5 becomes 1, and a tint of 0.5 gives 0.5.
    const auto channel = [&](float own, float tinted) { return std::min(own * surface.shade, 1.0f) * tinted; };
    return {channel(base.r, tint.r), channel(base.g, tint.g), channel(base.b, tint.b), base.a * tint.a * alpha};
}

void ReadField(const Data& data, Material& material, const Names& names) {
    material = {};
    if (data.IsMap()) {
        FieldList fields;
        fields.Add("color, tint, alpha, glow, invisible, slots", material.color, material.tint, material.alpha,
                   material.glow, material.invisible, material.slots);
        fields.Read(data, names);
    } else if (data.IsScalar() && data.Text() == "invisible") {
        material.invisible = true;
    } else {
        ReadField(data, material.color, names);
    }
}
