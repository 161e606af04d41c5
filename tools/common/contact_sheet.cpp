/*
 * Collects captioned cells in memory and pastes them row by row onto one sheet, which it writes as
 * a PNG. `Add` finishes each cell at once, with the caption band above the shrunk picture. `Save`
 * takes the grid's pitch from the first cell, so the pictures must share one size.
 */
#include "common/contact_sheet.h"

#include <algorithm>
#include <glm/glm.hpp>

#include "platform/render/png_file.h"

namespace {

constexpr int kCaptionHeight = 28;
constexpr int kGap = 4;
const Bitmap::Pixel kPaper{31, 42, 68, 255};

Bitmap Sheet(int width, int height) {
    Bitmap sheet(width, height);
    std::ranges::fill(sheet.pixels, kPaper);
    return sheet;
}

}  // namespace

void ContactSheet::Add(const Bitmap& picture, const std::string& caption) {
    // Integer division drops a remainder: 281 pixels shrunk by 2 give 140, and the last column is
    // not used.
    Bitmap cell = Sheet(picture.width / _shrink, picture.height / _shrink + kCaptionHeight);
    for (int y = 0; y < cell.height - kCaptionHeight; ++y) {
        for (int x = 0; x < cell.width; ++x) {
            glm::ivec4 sum{};
            // `i` walks one square block row by row: with a shrink of 2, `i` = 3 is the pixel at
            // (1, 1).
            for (int i = 0; i < _shrink * _shrink; ++i)
                sum += picture.At(x * _shrink + i % _shrink, y * _shrink + i / _shrink);
            cell.At(x, y + kCaptionHeight) = Bitmap::Pixel(glm::ivec3(sum) / (_shrink * _shrink), 255);
        }
    }
    const Bitmap text = _typesetter.Paint(caption, {.size = 18, .maxWidth = static_cast<float>(cell.width - kGap)});
    cell.Overlay(text, 0, (kCaptionHeight - text.height) / 2);
    _cells.push_back(std::move(cell));
}

bool ContactSheet::Save(const std::string& file) const {
    if (_cells.empty()) return false;
    const int count = static_cast<int>(_cells.size());
    const glm::ivec2 pitch{_cells.front().width + kGap, _cells.front().height + kGap};
    // The rows are rounded up, and the gap after the last row and column is cut off: 7 cells in 3
    // columns take (7 + 2) / 3 = 3 rows.
    Bitmap sheet =
        Sheet(std::min(count, _columns) * pitch.x - kGap, (count + _columns - 1) / _columns * pitch.y - kGap);
    for (int i = 0; i < count; ++i) sheet.Overlay(_cells[i], i % _columns * pitch.x, i / _columns * pitch.y);
    return WritePng(sheet, file);
}
