/*
 * Draws a sprite's SVG at the wanted scale and lays its captions over it as text from the
 * typesetter. The drawing is turned into premultiplied alpha first, since `Bitmap::Overlay` blends
 * that way. One corrected scale serves drawing and captions alike, which keeps them aligned.
 */
#include "platform/text/sprite_painter.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/ui/sprite_art.h"
#include "platform/text/typesetter.h"

namespace {

Bitmap Premultiplied(const SDL_Surface& surface) {
    Bitmap bitmap(surface.w, surface.h);
    for (int y = 0; y < surface.h; ++y) {
        const auto* row =
            reinterpret_cast<const Bitmap::Pixel*>(static_cast<const char*>(surface.pixels) + y * surface.pitch);
        for (int x = 0; x < surface.w; ++x) {
            // Colour shrinks with alpha, and the 255 in the last place turns into alpha itself:
            // red 200 at alpha 128 becomes 100, alpha 128.
            bitmap.At(x, y) =
                Bitmap::Pixel(glm::u32vec4(row[x].r, row[x].g, row[x].b, 255) * unsigned(row[x].a) / 255u);
        }
    }
    return bitmap;
}

}  // namespace

Bitmap PaintSprite(std::string_view name, float scale, Typesetter& typesetter) {
    const SpriteArt* art = SpriteArt::Find(name);
    if (!art) return {};
    // The height follows from the width, so rounding never leaves a clear column at the edge.
    const int width = std::max(1, int(std::lround(art->size.x * scale)));
    // A width of 100 at 0.333 rounds to 33, so captions go on with 0.33.
    scale = float(width) / art->size.x;
    SDL_RWops* source = SDL_RWFromConstMem(art->svg.data(), int(art->svg.size()));
    // A height of 0 lets SDL_image derive it from the width.
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, width, 0);
    SDL_RWclose(source);
    if (!surface) {
        Log::Error("Cannot draw {}: {}", art->file, IMG_GetError());
        return {};
    }
    Bitmap picture = Premultiplied(*surface);
    SDL_FreeSurface(surface);

    for (const SpriteArt::Caption& caption : art->captions) {
        TextStyle style;
        style.size = caption.size * scale;
        style.color = caption.color;
        style.outline = caption.outline * scale;
        style.outlineColor = caption.outlineColor;
        style.maxWidth = float(picture.width) * 0.86f;
        const Bitmap text = typesetter.Paint(caption.text, style);
        picture.Overlay(text, int(caption.middle.x * scale) - text.width / 2,
                        int(caption.middle.y * scale) - text.height / 2);
    }
    return picture;
}
