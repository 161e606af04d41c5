#pragma once

#include <string_view>

#include "platform/text/bitmap.h"

class Typesetter;

/// Rasterises the sprite of that name (see `SpriteArt`) at `scale` times its own size. Centred <text> elements are
/// set by the typesetter, on top. A missing or broken sprite gives an empty picture.
Bitmap PaintSprite(std::string_view name, float scale, Typesetter& typesetter);
