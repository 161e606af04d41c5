#pragma once

#include <glm/vec2.hpp>
#include <map>
#include <optional>
#include <string>

#include "platform/render/gl.h"

struct Bitmap;

/// One texture that holds every sprite and text on screen, packed on shelves, so that they share a draw call.
class InterfaceAtlas {
public:
    /// Where a picture lies. An empty picture has a region of size 0.
    struct Region {
        glm::vec2 size{0};  ///< In pixels.
        glm::vec2 topLeft{0};
        glm::vec2 bottomRight{0};
    };

    static constexpr int kSide = 2048;

    unsigned Texture() const { return _texture.Id(); }
    std::optional<Region> Find(const std::string& key) const;

    /// Nothing when there is no room left. Binds the texture.
    std::optional<Region> Add(const std::string& key, const Bitmap& picture);

    /// Forgets every picture; whatever still refers to one must have been drawn by now.
    void Clear();

private:
    GlTexture _texture{kSide, kSide};
    std::map<std::string, Region> _regions;
    glm::ivec2 _cursor{0};
    int _shelfHeight = 0;
};
