/*
 * Builds solid block letters from pen strokes. Each character is looked up as a string of grid
 * points, each pair of joined points becomes a flat eight-cornered bar, and each bar is scaled and
 * extruded on its own. Bars of one letter simply overlap at their joints. All work before the
 * scaling is in grid units.
 */
#include <cctype>
#include <glm/geometric.hpp>

#include "engine/visual/geometry.h"

using glm::vec2;

namespace {

/// Strokes on a grid 4 wide and 6 high: a pair of digits is a point, and a space lifts the pen.
std::string_view Strokes(char letter) {
    // The cast keeps a negative char from being passed to toupper, which is undefined. Small
    // letters share the shapes of capitals.
    switch (std::toupper(static_cast<unsigned char>(letter))) {
        case 'A': return "000516364540 0242";
        case 'B': return "00063645443303 3342413000";
        case 'C': return "4536160501103041";
        case 'D': return "00063645413000";
        case 'E': return "46060040 0333";
        case 'F': return "460600 0333";
        case 'G': return "45361605011030414323";
        case 'H': return "0006 4046 0343";
        case 'I': return "2026 1030 1636";
        case 'J': return "4641301001";
        case 'K': return "0006 461340 0313";
        // Read as (0, 6), (0, 0), (4, 0): down the left side, then along the bottom.
        case 'L': return "060040";
        case 'M': return "0006234640";
        case 'N': return "00064046";
        case 'O':
        case '0': return "100105163645413010";
        case 'P': return "00063645433202";
        case 'Q': return "100105163645413010 2240";
        case 'R': return "00063645443303 2340";
        case 'S': return "453616050413334241301001";
        case 'T': return "0646 2620";
        case 'U': return "060110304146";
        case 'V': return "062046";
        case 'W': return "0600234046";
        case 'X': return "0046 0640";
        case 'Y': return "062346 2320";
        case 'Z': return "06460040";
        case '1': return "152620 1030";
        case '2': return "0516364544010040";
        case '3': return "05163645443323 334241301001";
        case '4': return "060242 3630";
        case '5': return "460604344341301001";
        case '6': return "36160501103041423303";
        case '7': return "064610";
        case '8': return "13040516364544331302011030414233";
        case '9': return "10304145361605041343";
        case '!': return "2622 2020";
        case '?': return "05163645442322 2020";
        case '$': return "451504133342310101 2026";
        case '+': return "0343 2125";
        case '-': return "1333";
        case '.': return "2020";
        case ':': return "2121 2424";
        case '/': return "1036";
        case '%': return "0046 0505 4141";
        // A space or an unknown character draws nothing but still takes up its advance.
        default: return "";
    }
}

// Half the stroke's thickness, in grid units. A letter 4 wide is thus 5.3 with its pen, and the
// advance leaves a gap of 0.8.
constexpr float kHalfPen = 0.65f;
constexpr float kAdvance = 6.1f;

/// A bar from one point to the other with blunt corners, so that bars meet neatly at any angle.
std::vector<vec2> Bar(vec2 from, vec2 to) {
    // Equal points have no direction to normalize, so a dot such as the full stop takes an
    // arbitrary one and comes out as a small octagon.
    const vec2 along = (from == to ? vec2(1, 0) : glm::normalize(to - from)) * kHalfPen;
    const vec2 across(-along.y, along.x);
    constexpr float kCut = 0.42f;
    // The corners run counterclockwise, four around the far end and four around the near one; keep
    // that order, as they form one outline.
    return {to + along * kCut - across,   to + along - across * kCut,   to + along + across * kCut,
            to + along * kCut + across,   from - along * kCut + across, from - along + across * kCut,
            from - along - across * kCut, from - along * kCut - across};
}

}  // namespace

Geometry Geometry::Text(std::string_view text, float height, float depth) {
    Geometry letters;
    // The pen reaches half its thickness beyond the grid at top and bottom, so 7.3 grid units make
    // up the height: a height of 73 gives a unit of 10.
    const float unit = height / (6 + 2 * kHalfPen);
    // Centres the text on the origin: three letters start at x = -8.1, which puts the middle one
    // from -2 to 2. The 2 and 3 are half the grid.
    vec2 origin(-(static_cast<float>(text.size()) - 1) * kAdvance / 2 - 2, -3);
    for (const char letter : text) {
        const std::string_view strokes = Strokes(letter);
        const auto point = [&](std::size_t i) { return origin + vec2(strokes[i] - '0', strokes[i + 1] - '0'); };
        for (std::size_t i = 0; i + 3 < strokes.size(); i += 2) {
            if (strokes[i + 2] == ' ') {
                // With the loop's own step of 2 this moves on by 3, past the stroke's last point
                // and the space, to the first point of the next stroke.
                ++i;
                continue;
            }
            std::vector<vec2> bar = Bar(point(i), point(i + 2));
            // Scaled after the bar is made, so that the pen thickens with the letter; the depth is
            // not scaled.
            for (vec2& corner : bar) corner *= unit;
            letters.Append(Extrusion(std::move(bar), depth, 0));
        }
        origin.x += kAdvance;
    }
    return letters;
}
