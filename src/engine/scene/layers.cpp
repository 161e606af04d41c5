/*
 * Turns a layer written in data into its index, looking names up in the Data/Layers table.
 */
#include "engine/scene/layers.h"

#include "engine/assets/resources.h"

namespace {

Data LayerNames() {
    return Resources::ReadData("Data/Layers")["names"];
}

}  // namespace

int LayerByName(std::string_view name) {
    const Data layer = LayerNames()[name];
    return layer.IsNull() ? -1 : layer.Int();
}

int ReadLayer(const Data& data) {
    const int layer = data.IsNumber() ? data.Int() : LayerByName(data.Text());
    // An unknown name arrives as -1 and fails here, as a number out of range does.
    if (layer >= 0 && layer < kLayerCount) return layer;
    data.FailUnknown("layer", data.Text(), LayerNames().Keys());
}
