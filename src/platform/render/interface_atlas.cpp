/*
 * Packs pictures into one texture from left to right, on shelves as high as their tallest picture,
 * and remembers by key where each lies. When Add finds no room, Clear lets the packing start again
 * from the top.
 */
#include "platform/render/interface_atlas.h"

#include <algorithm>

#include "platform/text/bitmap.h"

namespace {

/// With its edge pixels repeated all round, filtering never picks up a neighbour.
Bitmap WithBorder(const Bitmap& picture) {
    Bitmap bordered(picture.width + 2, picture.height + 2);
    for (int y = 0; y < bordered.height; ++y) {
        for (int x = 0; x < bordered.width; ++x) {
            bordered.At(x, y) =
                picture.At(std::clamp(x - 1, 0, picture.width - 1), std::clamp(y - 1, 0, picture.height - 1));
        }
    }
    return bordered;
}

}  // namespace

std::optional<InterfaceAtlas::Region> InterfaceAtlas::Find(const std::string& key) const {
    const auto found = _regions.find(key);
    return found == _regions.end() ? std::nullopt : std::optional(found->second);
}

std::optional<InterfaceAtlas::Region> InterfaceAtlas::Add(const std::string& key, const Bitmap& picture) {
    // Recorded with size 0, so Find knows the key from then on. With its border, a side of 2046
    // just fits.
    if (picture.Empty() || std::max(picture.width, picture.height) + 2 > kSide) return _regions[key] = Region{};
    const Bitmap bordered = WithBorder(picture);
    if (_cursor.x + bordered.width > kSide) {
        _cursor = {0, _cursor.y + _shelfHeight};
        _shelfHeight = 0;
    }
    // The key stays unrecorded, so the same picture can be added after Clear.
    if (_cursor.y + bordered.height > kSide) return std::nullopt;

    _texture.Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, _cursor.x, _cursor.y, bordered.width, bordered.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bordered.pixels.data());
    const glm::vec2 size(picture.width, picture.height);
    // Steps over the border: a 30 by 20 picture at cursor 0, 0 spans texels 1 to 31 and 1 to 21,
    // and the cursor moves on by 32.
    const glm::vec2 corner(_cursor + 1);
    _cursor.x += bordered.width;
    _shelfHeight = std::max(_shelfHeight, bordered.height);
    return _regions[key] = Region{size, corner / float(kSide), (corner + size) / float(kSide)};
}

void InterfaceAtlas::Clear() {
    _regions.clear();
    _cursor = {0, 0};
    _shelfHeight = 0;
}
