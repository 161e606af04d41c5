#pragma once

#include <glm/ext/vector_uint4_sized.hpp>
#include <vector>

/// A picture in memory: sRGB with premultiplied alpha, top row first.
struct Bitmap {
    using Pixel = glm::u8vec4;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int columns, int rows) : width(columns), height(rows), pixels(size_t(columns) * rows, Pixel(0)) {}

    bool Empty() const { return pixels.empty(); }
    Pixel& At(int x, int y) { return pixels[size_t(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[size_t(y) * width + x]; }

    /// Lays `top` over this picture with its top left corner at (left, upper); what falls outside is dropped.
    void Overlay(const Bitmap& top, int left, int upper);
};
