#pragma once

#include <array>

#include "engine/scene/layers.h"

/// For each layer, the bits of those that it meets, from Data/Layers.yaml. A fault there is logged.
std::array<uint32_t, kLayerCount> ReadLayerMatrix();
