/*
 * Blends one premultiplied picture over another, visiting just the pixels the two share.
 */
#include "platform/text/bitmap.h"

#include <algorithm>

void Bitmap::Overlay(const Bitmap& top, int left, int upper) {
    for (int y = std::max(0, -upper); y < std::min(top.height, height - upper); ++y) {
        for (int x = std::max(0, -left); x < std::min(top.width, width - left); ++x) {
            const Pixel& above = top.At(x, y);
            if (above.a == 0) continue;
            Pixel& below = At(left + x, upper + y);
            // Division rounds down: alpha 128 over 255 gives 128 + 127 = 255.
            below = Pixel(glm::u32vec4(above) + glm::u32vec4(below) * (255u - above.a) / 255u);
        }
    }
}
