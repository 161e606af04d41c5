/*
 * Saves a bitmap as a PNG by dropping its alpha and passing the colours to SDL.
 */
#include "platform/render/png_file.h"

#include <SDL_image.h>

#include "engine/base/log.h"
#include "platform/text/bitmap.h"

bool WritePng(const Bitmap& picture, const std::string& path) {
    // The surface borrows these pixels without copying them, so they must outlive it.
    std::vector<glm::u8vec3> opaque(picture.pixels.begin(), picture.pixels.end());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(opaque.data(), picture.width, picture.height, 24,
                                                              picture.width * 3, SDL_PIXELFORMAT_RGB24);
    const bool written = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    if (!written) Log::Error("Cannot write {}: {}", path, SDL_GetError());
    // SDL accepts null here, so a failed creation needs no branch.
    SDL_FreeSurface(surface);
    return written;
}
