#pragma once

#include <algorithm>
#include <array>
#include <string>

#include "engine/assets/resources.h"

/// A field that names something among the assets. A template that names what is not there fails at that line, and not
/// when it is first wanted, which may be deep into play or only when drawing. Empty names nothing.
template <class Kind>
class AssetName : public std::string {
public:
    AssetName() = default;
    AssetName(std::string name) : std::string(std::move(name)) {}
    AssetName(const char* name) : std::string(name) {}
};

struct SoundAsset {
    static constexpr const char* kWhat = "sound";
    static bool Exists(std::string_view name) { return Resources::Locate(fmt::format("{}.wav", name)).has_value(); }
};

struct SpriteAsset {
    static constexpr const char* kWhat = "sprite";
    static bool Exists(std::string_view name) {
        return Resources::Locate(fmt::format("sprites/{}.svg", name)).has_value();
    }
};

struct FontAsset {
    static constexpr const char* kWhat = "font";
    /// The families that the game's set-up installs; no other can be counted on.
    static constexpr std::array<std::string_view, 2> kFamilies{"League Spartan", "WenQuanYi Micro Hei"};
    static bool Exists(std::string_view name) { return std::ranges::find(kFamilies, name) != kFamilies.end(); }
};

/// A path below the assets, less ".wav".
using SoundName = AssetName<SoundAsset>;
/// The name of a file in sprites/, less ".svg".
using SpriteName = AssetName<SpriteAsset>;
/// A font family.
using FontName = AssetName<FontAsset>;

template <class Kind>
void ReadField(const Data& data, AssetName<Kind>& value, const Names&) {
    value = data.Text();
    if (!value.empty() && !Kind::Exists(value)) data.Fail(fmt::format("there is no {} \"{}\"", Kind::kWhat, value));
}
