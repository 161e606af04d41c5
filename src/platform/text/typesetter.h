#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/color.h"
#include "platform/text/bitmap.h"

/// How a text is painted. Lengths are in pixels of the result.
struct TextStyle {
    float size = 32;
    Color color;
    float outline = 0;
    Color outlineColor{0, 0, 0, 1};
    float shadow = 0;  ///< How far the outline is drawn out downwards.
    float letterSpacing = 0;
    float lineSpacing = 0;
    float alignment = 0.5f;  ///< Of the lines among each other: 0 left, 1 right.
    float maxWidth = 0;      ///< A wider text is wrapped or set smaller; 0 for no limit.
    bool wrap = false;
    std::string font;  ///< A family to try before the game's own.

    /// The empty border that a painted text has on its left and on its right.
    int Margin() const { return int(outline + shadow) + 2; }
};

/// Paints UTF-8 text in the game's display face, falling back to a CJK face for what that lacks.
class Typesetter {
public:
    Typesetter();
    ~Typesetter();

    /// The middle of the picture is the optical middle of the text. Empty for an empty text or without any font.
    Bitmap Paint(std::string_view text, const TextStyle& style);

    /// Whether some face has a glyph for every character.
    bool Covers(std::string_view text);

private:
    class Faces;
    std::unique_ptr<Faces> _faces;
};
