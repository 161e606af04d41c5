/*
 * Builds solid shapes as points with outward normals, joined into triangles. The builders push
 * their points first and join them through `AddTriangle`, directly or by way of faces and grids,
 * so winding and empty triangles are settled in that one place. `AddGrid` works on the points
 * added last, so nothing may come between a grid's points and its call. Outlines are cleaned and
 * turned anticlockwise before they are triangulated. Nothing here keeps state, so the same
 * arguments give the same shape.
 */
#include "engine/visual/geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <numbers>
#include <numeric>

using glm::vec2;
using glm::vec3;

namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
/// Neighbouring faces closer than about 37 degrees are shaded as one curved surface.
constexpr float kSmoothCosine = 0.8f;

// Gives zero, not NaN, for a vector with next to no length. `Tube` tests for that zero, and a
// missing neighbour in `Lathe` is passed on as one.
template <class Vector>
Vector Unit(Vector vector) {
    const float length = glm::length(vector);
    return length > 1e-12f ? vector / length : Vector(0);
}

// Twice the signed area of the triangle, positive where a, b, c run anticlockwise: (0,0), (1,0),
// (0,1) gives 1.
float Turn(vec2 a, vec2 b, vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// The outward normal of an edge of an anticlockwise outline.
vec2 EdgeNormal(vec2 from, vec2 to) {
    return Unit(vec2(to.y - from.y, from.x - to.x));
}

// Averages two normals across a gentle corner and keeps the first at a sharp one. A zero neighbour
// leaves the normal as it was.
vec2 Blended(vec2 normal, vec2 neighbour, float smoothCosine = kSmoothCosine) {
    return glm::dot(normal, neighbour) > smoothCosine ? Unit(normal + neighbour) : normal;
}

// Drops repeated neighbours and a closing copy of the first point, since the code that follows
// joins the last point to the first by itself. Only exactly equal points count as repeats.
void MakeAnticlockwise(std::vector<vec2>& outline) {
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    if (outline.size() > 1 && outline.front() == outline.back()) outline.pop_back();
    if (Geometry::SignedArea(outline) < 0) std::ranges::reverse(outline);
}

/// Ear clipping; gives three indices into the anticlockwise outline for each triangle.
std::vector<std::uint32_t> Triangulate(std::span<const vec2> outline) {
    std::vector<std::uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    const auto corner = [&](std::size_t i) { return left[i % left.size()]; };
    // The tip is corner i + 1. It must turn left, and no remaining point may lie in the triangle
    // or on its edge. Points at the same place as a corner are passed over, as they would
    // otherwise block it.
    const auto isEar = [&](std::size_t i) {
        const vec2 a = outline[corner(i)], b = outline[corner(i + 1)], c = outline[corner(i + 2)];
        return Turn(a, b, c) > 0 && std::ranges::none_of(left, [&](std::uint32_t other) {
                   const vec2 p = outline[other];
                   return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
               });
    };
    std::vector<std::uint32_t> triangles;
    // Each pass removes one tip, so n points give n - 2 triangles; a square gives 0, 1, 2 and then
    // 0, 2, 3. If no ear is found the last candidate is cut untested, which keeps the loop finite.
    while (left.size() >= 3) {
        std::size_t ear = 0;
        while (ear + 1 < left.size() && !isEar(ear)) ++ear;
        triangles.insert(triangles.end(), {corner(ear), corner(ear + 1), corner(ear + 2)});
        left.erase(left.begin() + static_cast<std::ptrdiff_t>((ear + 1) % left.size()));
    }
    return triangles;
}

/// A repeatable number from -1 to 1 for a point and a seed. It must not draw on the game's random numbers.
float Noise(vec3 point, int seed) {
    auto hash = static_cast<std::uint32_t>(seed) * 0x9E3779B9u;
    for (int axis = 0; axis < 3; ++axis) {
        // Only the nearest 64th counts, so 0.5 and 0.501 both become 32 and tiny rounding
        // differences seldom matter.
        hash = (hash ^ static_cast<std::uint32_t>(std::lround(point[axis] * 64))) * 0x85EBCA6Bu;
        hash ^= hash >> 13;
    }
    // The remainder runs from 0 to 2000, which maps to -1 to 1 in steps of 0.001.
    return static_cast<float>(hash % 2001) / 1000 - 1;
}

// Three groups of four corners, one group for each plane through two axes. Corner 0 is (0, -1,
// -1.618) before it is scaled to unit length.
std::array<vec3, 12> IcosahedronCorners() {
    constexpr float kGolden = std::numbers::phi_v<float>;
    std::array<vec3, 12> corners{};
    for (int i = 0; i < 12; ++i) {
        corners[i][(i / 4 + 1) % 3] = i & 1 ? 1 : -1;
        corners[i][(i / 4 + 2) % 3] = i & 2 ? kGolden : -kGolden;
        corners[i] = Unit(corners[i]);
    }
    return corners;
}

}  // namespace

// The normals of the points decide the winding, so callers may name the corners in either order
// but must have added the points with their normals beforehand. If the normals cancel out, the
// given order stays.
void Geometry::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const vec3 facing = glm::cross(points[b].position - points[a].position, points[c].position - points[a].position);
    // The cross product is twice the area, so this drops triangles whose cross product is shorter
    // than 1e-8. Builders count on it where rings shrink to a point or a bevel is 0.
    if (glm::dot(facing, facing) < 1e-16f) return;
    if (glm::dot(facing, points[a].normal + points[b].normal + points[c].normal) < 0) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

// Adds its own copies of the corners, so the flat normal does not disturb neighbouring faces. The
// triangles fan out from the first corner, which is why the face must be convex: five corners give
// 0-1-2, 0-2-3 and 0-3-4.
void Geometry::AddFace(std::span<const vec3> corners, vec3 outward) {
    const auto first = static_cast<std::uint32_t>(points.size());
    for (const vec3 corner : corners) points.push_back({corner, Unit(outward)});
    for (std::uint32_t i = 2; i < corners.size(); ++i) AddTriangle(first, first + i - 1, first + i);
}

// The grid does not wrap round; a closed shape repeats its first column at the end. With 2 rows of
// 5, the first cell becomes 0-1-6 and 0-6-5.
void Geometry::AddGrid(int rows, int columns) {
    const auto first = static_cast<std::uint32_t>(points.size()) - rows * columns;
    for (int row = 0; row + 1 < rows; ++row) {
        for (int column = 0; column + 1 < columns; ++column) {
            const std::uint32_t corner = first + row * columns + column;
            AddTriangle(corner, corner + 1, corner + columns + 1);
            AddTriangle(corner, corner + columns + 1, corner + columns);
        }
    }
}

// The indices of the other shape count from its own first point, so they move up by the number of
// points already here.
void Geometry::Append(const Geometry& other) {
    const auto first = static_cast<std::uint32_t>(points.size());
    points.insert(points.end(), other.points.begin(), other.points.end());
    for (const std::uint32_t index : other.indices) indices.push_back(first + index);
}

// Takes each normal from the triangle's winding, which must therefore be right already. Shared
// points are split into one copy for each triangle, and points that no triangle uses are lost.
void Geometry::Facet() {
    Geometry faceted;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const std::array corners = {points[indices[i]].position, points[indices[i + 1]].position,
                                    points[indices[i + 2]].position};
        faceted.AddFace(corners, glm::cross(corners[1] - corners[0], corners[2] - corners[0]));
    }
    *this = std::move(faceted);
}

// Sums a fan from the first point. Where the outline is concave, the surplus parts have the
// opposite sign and cancel. Fewer than three points give 0.
float Geometry::SignedArea(std::span<const vec2> outline) {
    float area = 0;
    for (std::size_t i = 2; i < outline.size(); ++i) area += Turn(outline[0], outline[i - 1], outline[i]) / 2;
    return area;
}

Geometry Geometry::Box(vec3 size, float bevel) {
    const vec3 half = glm::abs(size) / 2.0f;
    // A larger bevel would push the corners past the middle of the box.
    bevel = std::clamp(bevel, 0.0f, std::min({half.x, half.y, half.z}));
    // Each corner has three points, one on each face; sharing their normals makes the bevel read as rounded.
    Geometry box;
    for (int corner = 0; corner < 8; ++corner) {
        // Bits 0, 1 and 2 of the corner number choose the side in x, y and z.
        const vec3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        for (int axis = 0; axis < 3; ++axis) {
            vec3 normal(0);
            normal[axis] = sign[axis];
            // Stored at index corner * 3 + axis. For size 2, bevel 0.25 and corner 7, the point on
            // the x face is (1, 0.75, 0.75).
            box.points.push_back({sign * (half - bevel) + normal * bevel, normal});
        }
    }
    const auto quad = [&](int a, int b, int c, int d) {
        box.AddTriangle(a, b, c);
        box.AddTriangle(a, c, d);
    };
    // Adds the cut corners, 12 edge strips and 6 faces. With no bevel the first two have no area
    // and `AddTriangle` leaves them out.
    for (int corner = 0; corner < 8; ++corner) {
        box.AddTriangle(corner * 3, corner * 3 + 1, corner * 3 + 2);
        for (int axis = 0; axis < 3; ++axis) {
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            const auto point = [&](int moves, int face) { return (corner | moves) * 3 + face; };
            // The strip along `axis`, between faces u and v. It is added only from the end with
            // that bit clear, so each edge comes once.
            if (!(corner & (1 << axis))) quad(point(0, u), point(1 << axis, u), point(1 << axis, v), point(0, v));
            // The face across `axis`, added only from its corner that is low in both u and v.
            if (!(corner & (1 << u | 1 << v))) {
                quad(point(0, axis), point(1 << u, axis), point(1 << u | 1 << v, axis), point(1 << v, axis));
            }
        }
    }
    return box;
}

Geometry Geometry::RoundedBox(vec3 size, float radius) {
    constexpr int kSteps = 3;
    constexpr int kPerQuarter = kSteps + 1;
    const vec3 half = glm::abs(size) / 2.0f;
    radius = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
    const vec3 core = half - radius;
    // A sphere whose eight octants are pulled apart.
    Geometry box;
    for (int row = 0; row < 2 * kPerQuarter; ++row) {
        // Rows 3 and 4 both lie on the equator, one for each half of the box; the band between
        // them forms the upright walls.
        const float latitude = static_cast<float>(row - row / kPerQuarter - kSteps) / kSteps * kTurn / 4;
        for (int column = 0; column <= 4 * kPerQuarter; ++column) {
            // The quarter's last column and the next one's first share an angle but not a sign,
            // which makes the flat sides. Column 16 returns to quarter 0 and closes the seam.
            const int quarter = column / kPerQuarter % 4;
            const float longitude = static_cast<float>(quarter * kSteps + column % kPerQuarter) / kSteps * kTurn / 4;
            const vec3 normal(std::cos(latitude) * std::cos(longitude), std::sin(latitude),
                              std::cos(latitude) * std::sin(longitude));
            const vec3 sign(quarter == 0 || quarter == 3 ? 1 : -1, row < kPerQuarter ? -1 : 1, quarter < 2 ? 1 : -1);
            box.points.push_back({sign * core + normal * radius, normal});
        }
    }
    box.AddGrid(2 * kPerQuarter, 4 * kPerQuarter + 1);
    // The grid leaves a flat rectangle open at top and bottom, where the pole rows are pulled
    // apart.
    for (const float y : {-half.y, half.y}) {
        const std::array lid = {vec3(-core.x, y, -core.z), vec3(core.x, y, -core.z), vec3(core.x, y, core.z),
                                vec3(-core.x, y, core.z)};
        box.AddFace(lid, {0, y, 0});
    }
    return box;
}

// Turns each edge of the profile into a band between two rings. A profile with fewer than two
// points gives an empty shape, and a part turn is closed with a flat cap at both ends.
Geometry Geometry::Lathe(std::span<const vec2> profile, Turning turning) {
    Geometry solid;
    if (profile.size() < 2) return solid;
    const bool whole = turning.arc >= 360;
    const float arc = glm::radians(std::min(turning.arc, 360.0f));
    // The sides are shared out by arc: 16 sides over 90 degrees give 4 steps. Taking off 0.01
    // stops a rounding error from adding a fifth.
    const int steps = std::max(2, static_cast<int>(std::ceil(static_cast<float>(turning.sides) * arc / kTurn - 0.01f)));
    // Half a step on, a face and not an edge looks along each axis.
    const float start = whole && !turning.smooth ? arc / static_cast<float>(steps) / 2 - kTurn / 4 : 0;
    const auto turned = [](vec2 point, float angle) {
        return vec3(point.x * std::cos(angle), point.y, point.x * std::sin(angle));
    };
    const auto addRing = [&](vec2 point, vec2 normal) {
        for (int step = 0; step <= steps; ++step) {
            // A whole turn reuses the first angle exactly for its last point, so no crack opens at
            // the seam.
            const float angle =
                start + arc * static_cast<float>(whole ? step % steps : step) / static_cast<float>(steps);
            solid.points.push_back({turned(point, angle), turned(normal, angle)});
        }
    };
    const int edges = static_cast<int>(profile.size()) - 1;
    // A closed profile, as of a ring, repeats its first point; its end edges are then neighbours
    // too.
    const bool closed = glm::distance(profile.front(), profile.back()) < 1e-5f;
    const auto normalOf = [&](int edge) {
        if (!closed && (edge < 0 || edge >= edges)) return vec2(0);
        edge = (edge + edges) % edges;
        return EdgeNormal(profile[edge], profile[edge + 1]);
    };
    const float smoothCosine = std::cos(glm::radians(turning.crease));
    for (int edge = 0; edge < edges; ++edge) {
        const vec2 normal = normalOf(edge);
        // At a gentle corner the ring just added already has the blended normal and serves both
        // bands. A sharp corner needs a second ring with a normal of its own.
        const bool continues = edge > 0 && glm::dot(normal, normalOf(edge - 1)) > smoothCosine;
        if (!continues) addRing(profile[edge], Blended(normal, normalOf(edge - 1), smoothCosine));
        addRing(profile[edge + 1], Blended(normal, normalOf(edge + 1), smoothCosine));
        solid.AddGrid(2, steps + 1);
    }
    if (!whole) {
        std::vector<vec2> outline(profile.begin(), profile.end());
        MakeAnticlockwise(outline);
        const std::vector<std::uint32_t> triangles = Triangulate(outline);
        for (const float angle : {0.0f, arc}) {
            for (std::size_t i = 0; i < triangles.size(); i += 3) {
                const std::array corners = {turned(outline[triangles[i]], angle),
                                            turned(outline[triangles[i + 1]], angle),
                                            turned(outline[triangles[i + 2]], angle)};
                // Each cap looks away from the sweep, a quarter turn back at angle 0 and a quarter
                // turn on at the far end.
                solid.AddFace(corners, turned({1, 0}, angle + (angle > 0 ? kTurn : -kTurn) / 4));
            }
        }
    }
    if (!turning.smooth) solid.Facet();
    return solid;
}

// The shape is centred on z = 0, and the bevel is cut from the depth and the outline, not added to
// them. An outline with fewer than three distinct points gives nothing.
Geometry Geometry::Extrusion(std::vector<vec2> outline, float depth, float bevel) {
    Geometry solid;
    MakeAnticlockwise(outline);
    const std::size_t count = outline.size();
    if (count < 3) return solid;
    const float half = std::abs(depth) / 2;
    bevel = std::clamp(bevel, 0.0f, half);
    const auto normalOf = [&](std::size_t edge) {
        return EdgeNormal(outline[edge % count], outline[(edge + 1) % count]);
    };
    std::vector<vec2> inset;
    for (std::size_t i = 0; i < count; ++i) {
        const vec2 mitre = Unit(normalOf(i + count - 1) + normalOf(i));
        // Moving along the mitre by bevel / cosine shifts both edges by the bevel: at a right
        // angle that is 1.41 bevels. The floor of 0.35 limits the shift to about 2.9 at sharp
        // points.
        inset.push_back(outline[i] - mitre * bevel / std::max(glm::dot(mitre, normalOf(i)), 0.35f));
    }
    for (std::size_t edge = 0; edge < count; ++edge) {
        // Each edge adds two rows running from back to front. Edges do not share points, so a
        // sharp corner can keep two normals.
        for (const std::size_t end : {0, 1}) {
            const std::size_t i = (edge + end) % count;
            const vec3 normal(Blended(normalOf(edge), normalOf(end ? edge + 1 : edge + count - 1)), 0);
            if (bevel > 0) solid.points.push_back({{inset[i], -half}, {0, 0, -1}});
            solid.points.push_back({{outline[i], bevel - half}, normal});
            solid.points.push_back({{outline[i], half - bevel}, normal});
            if (bevel > 0) solid.points.push_back({{inset[i], half}, {0, 0, 1}});
        }
        // Without a bevel the inset points would coincide with the outline, so a row has two
        // points instead of four.
        solid.AddGrid(2, bevel > 0 ? 4 : 2);
    }
    // The inset keeps the outline's order, so one triangulation serves both lids; `AddTriangle`
    // turns over the one at the back.
    const std::vector<std::uint32_t> triangles = Triangulate(inset);
    for (const float side : {-1.0f, 1.0f}) {
        const auto first = static_cast<std::uint32_t>(solid.points.size());
        for (const vec2 point : inset) solid.points.push_back({{point, side * half}, {0, 0, side}});
        for (std::size_t i = 0; i < triangles.size(); i += 3) {
            solid.AddTriangle(first + triangles[i], first + triangles[i + 1], first + triangles[i + 2]);
        }
    }
    return solid;
}

Geometry Geometry::Tube(std::span<const vec3> path, float firstRadius, float lastRadius, int sides) {
    Geometry tube;
    const int count = static_cast<int>(path.size());
    if (count < 2) return tube;
    const auto heading = [&](int leg) {
        // The clamp gives both ends the heading of their only leg, so end rings stand square to
        // the path.
        leg = std::clamp(leg, 0, count - 2);
        return Unit(path[leg + 1] - path[leg]);
    };
    vec3 side(0);
    for (int i = 0; i < count; ++i) {
        const vec3 along = Unit(heading(i - 1) + heading(i));
        // Carrying the last ring's side along keeps the tube from twisting.
        side = Unit(side - along * glm::dot(side, along));
        // The first ring has no side to carry on, nor has one where the path turns along it. The
        // helper axis changes near z, where the cross product would vanish.
        if (side == vec3(0)) side = Unit(glm::cross(along, std::abs(along.z) < 0.9f ? vec3(0, 0, 1) : vec3(1, 0, 0)));
        const vec3 up = glm::cross(along, side);
        const vec3 bend = Unit(heading(i) - heading(i - 1));
        // A ring that halves a bend must be wider across it to keep the tube's thickness: a right
        // angle gives 0.41 extra. The floor of 0.6 limits this to 0.67.
        const float widening = 1 / std::max(glm::dot(along, heading(i)), 0.6f) - 1;
        const float radius = std::lerp(firstRadius, lastRadius, static_cast<float>(i) / static_cast<float>(count - 1));
        for (int step = 0; step <= sides; ++step) {
            const float angle = kTurn * static_cast<float>(step % sides) / static_cast<float>(sides);
            const vec3 normal = side * std::cos(angle) + up * std::sin(angle);
            tube.points.push_back({path[i] + (normal + bend * glm::dot(normal, bend) * widening) * radius, normal});
        }
    }
    tube.AddGrid(count, sides + 1);
    for (const int end : {0, count - 1}) {
        std::vector<vec3> lid;
        // The rings are the first points in the tube, each with `sides` + 1 entries; the repeated
        // last one is skipped.
        for (int step = 0; step < sides; ++step) lid.push_back(tube.points[end * (sides + 1) + step].position);
        tube.AddFace(lid, end == 0 ? -heading(end) : heading(end));
    }
    return tube;
}

Geometry Geometry::Rock(int seed, float roughness) {
    Geometry rock;
    const auto addFace = [&](vec3 a, vec3 b, vec3 c) {
        std::array corners = {a, b, c};
        // The shift depends only on the corner and the seed, so faces that share a corner move it
        // alike and stay joined.
        for (vec3& corner : corners) corner *= 1 + roughness * Noise(corner, seed);
        rock.AddFace(corners, a + b + c);
    };
    const std::array corners = IcosahedronCorners();
    // Neighbouring corners have a dot product of about 0.447 and all others a negative one.
    const auto adjacent = [&](int i, int j) { return glm::dot(corners[i], corners[j]) > 0.4f; };
    for (int i = 0; i < 12; ++i) {
        // With i > j > k each face is met once: 20 faces, cut into four, make 80.
        for (int j = 0; j < i; ++j) {
            for (int k = 0; k < j; ++k) {
                if (!adjacent(i, j) || !adjacent(j, k) || !adjacent(k, i)) continue;
                const vec3 a = corners[i], b = corners[j], c = corners[k];
                const vec3 ab = Unit(a + b), bc = Unit(b + c), ca = Unit(c + a);
                addFace(a, ab, ca);
                addFace(b, bc, ab);
                addFace(c, ca, bc);
                addFace(ab, bc, ca);
            }
        }
    }
    // The faces still have the normals of the unmoved corners; this takes them from the final
    // shape.
    rock.Facet();
    return rock;
}
