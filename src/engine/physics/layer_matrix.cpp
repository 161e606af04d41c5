/*
 * Builds the table of which layers meet: at first all do, then each pair under `neverMeet` is
 * cleared from both layers' rows, so the table stays symmetric.
 */
#include "engine/physics/layer_matrix.h"

#include "engine/assets/resources.h"

std::array<uint32_t, kLayerCount> ReadLayerMatrix() {
    std::array<uint32_t, kLayerCount> meets;
    meets.fill(LayerMask::All().bits);
    try {
        for (const Data::Entry& entry : Resources::ReadData("Data/Layers")["neverMeet"].Entries()) {
            const int layer = ReadLayer(entry.key);
            const auto others = Read<LayerMask>(entry.value);
            meets[layer] &= ~others.bits;
            for (int other = 0; other < kLayerCount; ++other) {
                if (others.Has(other)) meets[other] &= ~LayerMask::Of(layer).bits;
            }
        }
    } catch (const DataError& error) {
        // Pairs read before the fault stay cleared.
        Log::Error("{}", error.what());
    }
    return meets;
}
