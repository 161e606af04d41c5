#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"

/// The picture sprites/<name>.svg. Its root element gives its `width` and `height` and may give
/// `data-slice="left top right bottom"`: the borders that keep their size when it is stretched.
struct SpriteArt {
    /// A centred <text> element, which the SVG rasteriser would leave out.
    struct Caption {
        std::string text;
        Vec2 middle{};  ///< From the top left corner.
        float size = 0;
        Color color;
        float outline = 0;
        Color outlineColor;
    };

    std::string file;
    std::string svg;
    Vec2 size{};
    Vec4 slice{};
    std::vector<Caption> captions;

    /// Null for an empty name and for a missing or broken file, which is logged once.
    static const SpriteArt* Find(std::string_view name);
};
