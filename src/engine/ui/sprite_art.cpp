/*
 * Loads SVG sprites by name on first use and keeps each result, failures included, for later
 * lookups. Plain text searches, not an XML parser, pull the size, slice borders and captions out
 * of the markup, so files must keep to the simple form these expect. Load reports a bad file by
 * throwing DataError, which Find turns into a logged error and a null result.
 */
#include "engine/ui/sprite_art.h"

#include <map>
#include <optional>
#include <sstream>

#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/system.h"

namespace {

/// From a text's baseline up to its middle, as a share of its size.
constexpr float kBaselineToMiddle = 0.35f;

struct Shelf {
    // An empty optional marks a sprite that failed to load. Map nodes stay put as others are
    // added, so pointers handed out by Find remain valid.
    std::map<std::string, std::optional<SpriteArt>, std::less<>> sprites;
};

std::string Attribute(std::string_view tag, std::string_view name) {
    // The leading space stops a search for `width` from matching inside `stroke-width`. The value
    // must be in double quotes.
    const std::string opening = fmt::format(" {}=\"", name);
    const size_t start = tag.find(opening);
    if (start == std::string_view::npos) return {};
    const std::string_view rest = tag.substr(start + opening.size());
    return std::string(rest.substr(0, rest.find('"')));
}

Vec4 Numbers(std::string_view tag, std::string_view name) {
    // Numbers that are absent stay zero: "24" gives 24, 0, 0, 0, and a missing attribute gives
    // four zeros.
    Vec4 numbers{};
    std::istringstream(Attribute(tag, name)) >> numbers.x >> numbers.y >> numbers.z >> numbers.w;
    return numbers;
}

Color Paint(std::string_view tag, std::string_view name) {
    const std::string value = Attribute(tag, name);
    return value.empty() ? Color{0, 0, 0, 1} : Read<Color>(Data::Scalar(value));
}

std::string_view TagAt(std::string_view svg, size_t start) {
    // Excludes the closing bracket. If there is none, the count is cut to what is left and the tag
    // runs to the end.
    return svg.substr(start, svg.find('>', start) - start);
}

std::vector<SpriteArt::Caption> ReadCaptions(std::string_view svg) {
    std::vector<SpriteArt::Caption> captions;
    for (size_t start = svg.find("<text "); start != std::string_view::npos; start = svg.find("<text ", start + 1)) {
        const std::string_view tag = TagAt(svg, start);
        // Skips the bracket. The limit matters for an unclosed tag, where a start past the end
        // would make substr throw.
        const size_t text = std::min(svg.size(), start + tag.size() + 1);
        const float size = Numbers(tag, "font-size").x;
        captions.push_back({.text = std::string(svg.substr(text, svg.find('<', text) - text)),
                            .middle = {Numbers(tag, "x").x, Numbers(tag, "y").x - size * kBaselineToMiddle},
                            .size = size,
                            .color = Paint(tag, "fill"),
                            .outline = Numbers(tag, "stroke-width").x / 2,
                            .outlineColor = Paint(tag, "stroke")});
    }
    return captions;
}

SpriteArt Load(const std::string& file) {
    const std::optional<std::string> svg = Resources::ReadFile(file);
    if (!svg) throw DataError("it is missing");
    const size_t start = svg->find("<svg ");
    // The closing tag is looked for as well, to catch a file that was cut short.
    if (start == std::string::npos || svg->find("</svg>") == std::string::npos) throw DataError("it is not whole SVG");
    const std::string_view root = TagAt(*svg, start);
    const Vec2 size(Numbers(root, "width").x, Numbers(root, "height").x);
    if (size.x < 1 || size.y < 1) throw DataError("it has no width and height");
    return {file, *svg, size, Numbers(root, "data-slice"), ReadCaptions(*svg)};
}

}  // namespace

const SpriteArt* SpriteArt::Find(std::string_view name) {
    if (name.empty()) return nullptr;
    auto& sprites = PerRun<Shelf>().sprites;
    auto found = sprites.find(name);
    if (found == sprites.end()) {
        // The empty entry goes in before loading, so a failure is remembered and the file is not
        // read and logged again on each call.
        found = sprites.emplace(name, std::nullopt).first;
        const std::string file = fmt::format("sprites/{}.svg", name);
        try {
            found->second = Load(file);
        } catch (const DataError& error) {
            Log::Error("Cannot use the sprite {}: {}", file, error.what());
        }
    }
    return found->second ? &*found->second : nullptr;
}
