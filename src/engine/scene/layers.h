#pragma once

#include <cstdint>
#include <string_view>

class Data;

inline constexpr int kLayerCount = 32;
/// Objects on this layer are interface elements.
inline constexpr int kInterfaceLayer = 5;

/// A set of layers. In data: a layer, a list of layers (names or numbers), or `all`.
struct LayerMask {
    uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    template <class... Layer>
    static constexpr LayerMask Of(Layer... layers) {
        return {(0u | ... | (1u << layers))};
    }

    constexpr bool Has(int layer) const { return (bits >> layer) & 1u; }
    constexpr LayerMask Without(LayerMask other) const { return {bits & ~other.bits}; }
    bool operator==(const LayerMask&) const = default;
};

/// The number of a layer named in Data/Layers.yaml, or -1.
int LayerByName(std::string_view name);
/// A layer written as its name or its number.
int ReadLayer(const Data& data);
