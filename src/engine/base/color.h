#pragma once

/// An sRGB colour with straight alpha, each channel from 0 to 1.
/// In data: a palette name, "#RRGGBB", "#RRGGBBAA", [name, alpha] or [r, g, b, a].
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};

inline Color Mix(Color from, Color to, float share) {
    const auto mix = [share](float a, float b) { return a + (b - a) * share; };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}
