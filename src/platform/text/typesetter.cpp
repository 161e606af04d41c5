/*
 * Turns UTF-8 text into a coloured picture. The text is decoded and broken into lines, each line
 * is split into runs of one face, and the runs are drawn as coverage into one `Mask`, which is
 * grown for the outline and coloured only at the end. `Faces` keeps opened fonts by family and
 * size, so measuring and drawing the same line repeatedly uses the same fonts. Text too wide for
 * its limit goes through the whole path again at a smaller size.
 */
#include "platform/text/typesetter.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <glm/vec4.hpp>
#include <map>
#include <vector>

#include "engine/base/log.h"

namespace {

constexpr const char* kDisplayFamily = "League Spartan";
constexpr const char* kCjkFamily = "WenQuanYi Micro Hei";
constexpr char32_t kFirstCjk = 0x2E80;
constexpr int kProbeSize = 32;

// Shares of the text size.
constexpr float kLineHeight = 1.16f;
constexpr float kCapitalMiddle = 0.33f;
constexpr float kCjkSize = 0.92f;
constexpr float kCjkThickening = 0.018f;  // The CJK face has no bold weight.

std::u32string Decode(std::string_view text) {
    std::u32string decoded;
    for (unsigned char byte : text) {
        if ((byte & 0xC0) == 0x80 && !decoded.empty()) {
            // Each continuation byte appends six bits: C3 A9 starts as 3 and becomes 3 << 6 | 0x29
            // = U+00E9.
            decoded.back() = decoded.back() << 6 | (byte & 0x3F);
        } else {
            decoded.push_back(byte & (byte < 0x80 ? 0x7F : byte < 0xE0 ? 0x1F : byte < 0xF0 ? 0x0F : 0x07));
        }
    }
    return decoded;
}

/// The faces in use hold nothing beyond the basic plane.
std::vector<Uint16> ToBasicPlane(std::u32string_view text) {
    std::vector<Uint16> units;
    for (char32_t character : text) units.push_back(character > 0xFFFF ? u'?' : Uint16(character));
    // SDL_ttf reads up to a zero unit.
    units.push_back(0);
    return units;
}

/// The file of the family's bold face, or of the nearest one installed; empty when there is no font at all.
std::string FindFontFile(const std::string& family) {
    FcPattern* wanted = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family.c_str(), FC_WEIGHT, FcTypeInteger,
                                       FC_WEIGHT_BOLD, static_cast<char*>(nullptr));
    FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result;
    std::string file;
    bool isThatFamily = false;
    // The match is the nearest font, not necessarily the wanted one, hence the comparison of
    // names; a substitute is logged but still used.
    if (FcPattern* found = FcFontMatch(nullptr, wanted, &result)) {
        FcChar8* value = nullptr;
        if (FcPatternGetString(found, FC_FILE, 0, &value) == FcResultMatch) file = reinterpret_cast<char*>(value);
        // A face has a family name in each of its languages, and the system's language comes first.
        for (int index = 0; !isThatFamily && FcPatternGetString(found, FC_FAMILY, index, &value) == FcResultMatch;
             ++index) {
            isThatFamily = family == reinterpret_cast<char*>(value);
        }
        FcPatternDestroy(found);
    }
    FcPatternDestroy(wanted);
    if (!isThatFamily) Log::Error("The font \"{}\" is not installed", family);
    return file;
}

/// How much of each pixel is inked, 0 to 255.
struct Mask {
    int width, height;
    std::vector<uint8_t> ink;

    Mask(int columns, int rows) : width(columns), height(rows), ink(size_t(columns) * rows) {}

    // Outside the mask counts as blank, so ink at the border is an edge to `Grown`.
    int At(int x, int y) const { return Holds(x, y) ? ink[size_t(y) * width + x] : 0; }
    bool Holds(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

    // Keeps the stronger ink rather than the sum, so overlapping runs and stamps do not build up.
    // Negative amounts change nothing, and larger ones stop at 255.
    void Raise(int x, int y, int amount) {
        if (amount > At(x, y) && Holds(x, y)) ink[size_t(y) * width + x] = uint8_t(std::min(amount, 255));
    }

    void Add(const Mask& other, int left, int top) {
        for (int y = 0; y < other.height; ++y) {
            for (int x = 0; x < other.width; ++x) Raise(left + x, top + y, other.At(x, y));
        }
    }

    /// Stamps a soft-edged disc on every edge pixel; a partly inked pixel reaches that much less far.
    Mask Grown(float radius) const {
        // Each entry is what ink gains or loses at that distance: with radius 2.5, full ink three
        // pixels straight away leaves 255 - 127 = 128, and two pixels away it is still full.
        const int reach = int(std::ceil(radius));
        std::vector<int> disc;
        for (int dy = -reach; dy <= reach; ++dy) {
            for (int dx = -reach; dx <= reach; ++dx) disc.push_back(int(255 * (radius - std::hypot(dx, dy))));
        }
        // Stamps go to a copy, since reading back grown ink would make it spread again.
        Mask grown = *this;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const int amount = At(x, y);
                // Around a pixel with four full neighbours, these reach further than it does, so
                // it needs no stamp.
                if (amount == 0 || std::min({At(x - 1, y), At(x + 1, y), At(x, y - 1), At(x, y + 1)}) == 255) continue;
                const int* stamp = disc.data();
                for (int dy = -reach; dy <= reach; ++dy) {
                    for (int dx = -reach; dx <= reach; ++dx) grown.Raise(x + dx, y + dy, amount + *stamp++);
                }
            }
        }
        return grown;
    }

    Bitmap Coloured(Color color) const {
        const glm::vec4 premultiplied(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
        Bitmap bitmap(width, height);
        for (size_t i = 0; i < ink.size(); ++i) bitmap.pixels[i] = Bitmap::Pixel(premultiplied * float(ink[i]));
        return bitmap;
    }
};

/// A stretch of a line that one face sets.
struct Run {
    TTF_Font* font;
    std::u32string text;
    bool thicken;
    int width = 0;
};

void DrawRun(Mask& page, const Run& run, int left, int baseline, float size) {
    SDL_Surface* surface = TTF_RenderUNICODE_Blended(run.font, ToBasicPlane(run.text).data(), {255, 255, 255, 255});
    if (!surface) return;
    // Room for thickening, whose radius is capped to it below; the border is taken off again when
    // the mask is added to the page.
    constexpr int kBorder = 3;
    Mask mask(surface->w + 2 * kBorder, surface->h + 2 * kBorder);
    for (int y = 0; y < surface->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const char*>(surface->pixels) + y * surface->pitch);
        // Blended surfaces are ARGB, and with opaque white text the top byte, alpha, is the ink.
        for (int x = 0; x < surface->w; ++x) mask.Raise(x + kBorder, y + kBorder, int(row[x] >> 24));
    }
    SDL_FreeSurface(surface);
    if (run.thicken) mask = mask.Grown(std::min(size * kCjkThickening, float(kBorder)));
    page.Add(mask, left - kBorder, baseline - TTF_FontAscent(run.font) - kBorder);
}

}  // namespace

class Typesetter::Faces {
public:
    Faces() { TTF_Init(); }

    ~Faces() {
        for (auto& [key, font] : _fonts) TTF_CloseFont(font);
        TTF_Quit();
    }

    /// The first face that has the character, or else the display face.
    TTF_Font* For(char32_t character, const TextStyle& style) {
        for (const std::string& family : {style.font, std::string(kDisplayFamily), std::string(kCjkFamily)}) {
            if (family.empty()) continue;
            TTF_Font* font = Open(family, family == kCjkFamily ? style.size * kCjkSize : style.size);
            if (font && TTF_GlyphIsProvided32(font, character)) return font;
        }
        return Open(kDisplayFamily, style.size);
    }

    std::vector<Run> Runs(std::u32string_view line, const TextStyle& style) {
        std::vector<Run> runs;
        for (char32_t character : line) {
            TTF_Font* font = For(character, style);
            if (!font) continue;
            // With letter spacing each character gets a run of its own, because the spacing is
            // added per run.
            if (runs.empty() || runs.back().font != font || style.letterSpacing != 0) {
                // The run's first character decides on thickening for the whole run.
                runs.push_back({font, {}, character >= kFirstCjk});
            }
            runs.back().text.push_back(character);
        }
        for (Run& run : runs) {
            TTF_SizeUNICODE(run.font, ToBasicPlane(run.text).data(), &run.width, nullptr);
            // Fractions are dropped, and the last character gets spacing too: three letters at 2.5
            // widen the line by 6.
            run.width += int(style.letterSpacing);
        }
        return runs;
    }

    int Width(std::u32string_view line, const TextStyle& style) {
        int width = 0;
        for (const Run& run : Runs(line, style)) width += run.width;
        return width;
    }

    /// Breaks at new lines and, when wrapping, at blanks and before ideographs and kana.
    std::vector<std::u32string> Lines(std::u32string_view text, const TextStyle& style) {
        std::vector<std::u32string> lines(1);
        // Index in the current line; 0 means no break, so a line is never cut to nothing.
        size_t lastBreak = 0;
        for (char32_t character : text) {
            if (character == U'\n') {
                lines.emplace_back();
                lastBreak = 0;
                continue;
            }
            std::u32string& line = lines.back();
            // The ideographic comma and full stop lie below this range and the full-width forms
            // from ！ on lie above it, so both stay with the character before them.
            if (character == U' ' || (character >= U'ぁ' && character < U'！')) lastBreak = line.size();
            line.push_back(character);
            if (style.wrap && style.maxWidth > 0 && lastBreak > 0 && float(Width(line, style)) > style.maxWidth) {
                // For "ab cd" breaking at 2, the blank is dropped and "cd" moves on; an ideograph
                // at the break moves along itself.
                std::u32string rest = line.substr(line[lastBreak] == U' ' ? lastBreak + 1 : lastBreak);
                line.resize(lastBreak);
                lines.push_back(std::move(rest));
                lastBreak = 0;
            }
        }
        return lines;
    }

private:
    TTF_Font* Open(const std::string& family, float size) {
        // Sizes 31.6 and 32.2 share the font of 32. The entry stays null after a failure, so that
        // size is not tried again.
        const auto [font, isNew] = _fonts.try_emplace({family, std::max(1, int(std::lround(size)))}, nullptr);
        if (!isNew) return font->second;
        const auto [file, isNewFamily] = _files.try_emplace(family);
        if (isNewFamily) file->second = FindFontFile(family);
        if (file->second.empty()) return nullptr;
        font->second = TTF_OpenFont(file->second.c_str(), font->first.second);
        if (font->second) {
            TTF_SetFontHinting(font->second, TTF_HINTING_NONE);
        } else {
            Log::Error("Cannot read the font {}: {}", file->second, TTF_GetError());
            // An empty path stops other sizes from trying the same file.
            file->second.clear();
        }
        return font->second;
    }

    std::map<std::string, std::string> _files;
    std::map<std::pair<std::string, int>, TTF_Font*> _fonts;
};

Typesetter::Typesetter() : _faces(std::make_unique<Faces>()) {}

Typesetter::~Typesetter() = default;

Bitmap Typesetter::Paint(std::string_view text, const TextStyle& style) {
    const std::vector<std::u32string> lines = _faces->Lines(Decode(text), style);
    int width = 0;
    for (const std::u32string& line : lines) width = std::max(width, _faces->Width(line, style));
    if (width == 0) return {};
    if (style.maxWidth > 0 && float(width) > style.maxWidth && style.size >= 2) {
        TextStyle smaller = style;
        // Width 300 against 200 turns size 40 into 26.7; width 201 would give 39.8, so at least 1
        // comes off. That, with the check for size 2, ends the recursion. Lines are broken anew at
        // each size.
        smaller.size = std::max(1.f, std::min(style.size - 1, style.size * style.maxWidth / float(width)));
        return Paint(text, smaller);
    }

    const float lineHeight = style.size * kLineHeight + style.lineSpacing;
    const int margin = style.Margin();
    Mask letters(width + 2 * margin, std::max(1, int(std::ceil(lineHeight * float(lines.size())))) + 2 * margin);
    // Capitals are centred in the line: at size 100 without line spacing, the baseline lies 58 +
    // 33 = 91 below the line's top.
    float baseline = float(margin) + lineHeight / 2 + style.size * kCapitalMiddle;
    for (const std::u32string& line : lines) {
        int left = margin + int(float(width - _faces->Width(line, style)) * style.alignment);
        for (const Run& run : _faces->Runs(line, style)) {
            DrawRun(letters, run, left, int(std::lround(baseline)), style.size);
            left += run.width;
        }
        baseline += lineHeight;
    }
    if (style.outline <= 0) return letters.Coloured(style.color);

    const Mask outline = letters.Grown(style.outline);
    Mask backing = outline;
    // A shadow of 3 adds copies 1, 2 and 3 pixels down, a solid streak without gaps; the margin
    // leaves room for it.
    for (int drop = 1; drop <= std::lround(style.shadow); ++drop) backing.Add(outline, 0, drop);
    Bitmap picture = backing.Coloured(style.outlineColor);
    picture.Overlay(letters.Coloured(style.color), 0, 0);
    return picture;
}

bool Typesetter::Covers(std::string_view text) {
    TextStyle style;
    style.size = kProbeSize;
    // `For` may return a face that lacks the character, so the glyph is checked again.
    return std::ranges::all_of(Decode(text), [&](char32_t character) {
        TTF_Font* font = _faces->For(character, style);
        return character == U'\n' || (font && TTF_GlyphIsProvided32(font, character));
    });
}
