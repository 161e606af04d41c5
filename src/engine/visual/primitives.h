#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "engine/base/data.h"
#include "engine/visual/geometry.h"

/// One kind of shape in the model format.
struct Primitive {
    using Builder = std::function<Geometry()>;

    std::string_view key;
    /// The keys that it takes beyond those of every shape.
    std::vector<std::string_view> options;
    /// Checks a shape's map, and returns what builds its triangles later.
    Builder (*read)(const Data& size, const Data& shape);

    static std::span<const Primitive> All();
};
