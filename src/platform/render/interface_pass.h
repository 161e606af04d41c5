#pragma once

#include <functional>

#include "platform/render/interface_atlas.h"
#include "platform/render/interface_batch.h"
#include "platform/text/typesetter.h"

class Camera;
class UILabel;
class UISprite;

/// Draws the interface over the finished picture. Sprites and texts are painted once at the screen's own resolution.
class InterfacePass {
public:
    /// A camera's GL texture, premultiplied and bottom row first, or 0. It may draw, and change any GL state.
    using TextureOfCamera = std::function<unsigned(const Camera&)>;

    /// Draws into the bound framebuffer, which has the size of `Screen`, and returns the number of draw calls.
    int Draw(int width, int height, const TextureOfCamera& textureOf);

private:
    void DrawSprite(const UIPlacement& placement, const UISprite& sprite);
    void DrawLabel(UIPlacement placement, const UILabel& label);
    InterfaceAtlas::Region Picture(const std::string& key, const std::function<Bitmap()>& paint);

    Typesetter _typesetter;
    InterfaceAtlas _atlas;
    InterfaceBatch _batch;
};
