/*
 * Reads the parameters of each primitive and returns a function that makes its triangles later. A
 * reader checks its values at once, so that faulty data fails while a model loads, and its builder
 * captures plain values. Several round kinds make a profile of radius and height for
 * Geometry::Lathe, flat ones an outline for Geometry::Extrusion. Primitive::All ties the readers
 * to their keys, and shape.cpp picks from it by key.
 */
#include "engine/visual/primitives.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/scene/fields.h"

namespace {

using Builder = Primitive::Builder;
using Profile = std::vector<Vec2>;

constexpr int kMostSides = 128;

template <class T>
T Option(const Data& shape, std::string_view key, T otherwise) {
    return shape[key].IsNull() ? otherwise : Read<T>(shape[key]);
}

int Count(const Data& shape, std::string_view key, int otherwise) {
    const int count = Option(shape, key, otherwise);
    if (count < 3 || count > kMostSides) shape[key].Fail(fmt::format("{} must be from 3 to {}", key, kMostSides));
    return count;
}

template <class Point>
std::vector<Point> Points(const Data& list, size_t fewest) {
    if (!list.IsList() || list.Size() < fewest) list.Fail(fmt::format("expected a list of {} points or more", fewest));
    return Read<std::vector<Point>>(list);
}

// A side of 0.2 gets 0.024 by default, and from 0.5 on the limit of 0.06 holds. A negative bevel
// counts as 0.
float Bevel(const Data& shape, float shortestSide) {
    return std::max(0.0f, Option(shape, "bevel", std::min(0.06f, std::abs(shortestSide) * 0.12f)));
}

float Shortest(Vec3 size) {
    return std::min({std::abs(size.x), std::abs(size.y), std::abs(size.z)});
}

// Wider shapes get more sides. Each automatic count is above 8, so smooth is off by default only
// when a shape asks for 8 sides or fewer.
Geometry::Turning ReadTurning(const Data& shape, float radius) {
    const int sides = Count(shape, "sides", radius < 0.13f ? 10 : radius < 0.3f ? 14 : radius < 0.9f ? 18 : 24);
    return {sides, std::clamp(Option(shape, "arc", 360.0f), 1.0f, 360.0f), Option(shape, "smooth", sides > 8)};
}

Vec2 OnCircle(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

// Adds steps + 1 points, both ends included; steps must not be 0, as it divides.
void AddArc(Profile& profile, Vec2 centre, float radius, float from, float to, int steps) {
    for (int step = 0; step <= steps; ++step) {
        profile.push_back(centre + radius * OnCircle(std::lerp(from, to, static_cast<float>(step) / steps)));
    }
}

Builder Turned(Profile profile, Geometry::Turning turning) {
    return [profile = std::move(profile), turning] { return Geometry::Lathe(profile, turning); };
}

Builder Extruded(Profile outline, float depth, float bevel) {
    return [outline = std::move(outline), depth, bevel] { return Geometry::Extrusion(outline, depth, bevel); };
}

Geometry Stretched(Geometry geometry, Vec3 factors) {
    // Normals scale by the inverse of the factors. These products are the inverses times x * y *
    // z, so a flat shape needs no division by zero: factors (0, 2, 3) give (6, 0, 0), which turns
    // normals towards x.
    const Vec3 inverse(factors.y * factors.z, factors.z * factors.x, factors.x * factors.y);
    for (Geometry::Point& point : geometry.points) {
        point = {point.position * factors, Normalized(point.normal * inverse / std::max(glm::length(inverse), 1e-20f))};
    }
    return geometry;
}

Builder Box(const Data& value, const Data& shape) {
    const Vec3 size = glm::abs(Read<Vec3>(value));
    const float bevel = Bevel(shape, Shortest(size));
    const float round = Option(shape, "round", 0.0f);
    const Vec2 taper = Option(shape, "taper", Vec2(1));
    const Vec2 shear = Option(shape, "shear", Vec2(0));
    return [=] {
        Geometry box = round > 0 ? Geometry::RoundedBox(size, round) : Geometry::Box(size, bevel);
        // A flat box has no height to divide by below.
        if (size.y == 0 || (taper == Vec2(1) && shear == Vec2(0))) return box;
        for (auto& [position, normal] : box.points) {
            const float up = position.y / size.y + 0.5f;
            const Vec2 across(position.x, position.z);
            // How far a point moves sideways per unit of height. With a height of 1 and a taper of
            // 0.5, a corner at x = 1 has a slope of -0.5, so it ends at 0.5 on top and stays at 1
            // below.
            const Vec2 slope = (across * (taper - 1.0f) + shear) / size.y;
            const Vec2 moved = across + slope * up * size.y;
            position = {moved.x, position.y, moved.y};
            // A wall that leans inwards faces upwards a little: slope -0.5 adds 0.5 to the y of
            // the normal (1, 0, 0).
            normal = Normalized(normal - kUp * (slope.x * normal.x + slope.y * normal.z));
        }
        return box;
    };
}

Builder Cylinder(const Data& value, const Data& shape) {
    const Vec2 size = glm::abs(Read<Vec2>(value));
    const float radius = size.x, half = size.y / 2;
    const float top = Option(shape, "top", radius);
    const float hole = Option(shape, "hole", 0.0f);
    // The bevel is kept within this width, so a top of 0 leaves none and the side runs to a point.
    const float wall = std::max(std::min(radius, top) - hole, 0.0f);
    const float bevel = std::min({Bevel(shape, std::min(wall, size.y)), wall, half});
    const Vec2 low(radius, -half), high(top, half);
    const Vec2 along = Vec2(Normalized(Vec3(high - low, 0))) * bevel;
    // Runs from the inner edge of the bottom, up the outside, to the inner edge of the top. With
    // radius 0.5, height 1 and bevel 0.06, the lower corner becomes (0.44, -0.5) and (0.5, -0.44).
    Profile profile = {{hole, -half}, low - Vec2(bevel, 0),  low + along,
                       high - along,  high - Vec2(bevel, 0), {hole, half}};
    // Without a bevel, each outer corner appears twice in a row.
    profile.erase(std::unique(profile.begin(), profile.end()), profile.end());
    // A hole needs an inner wall, so the profile closes on itself instead of ending at the axis.
    if (hole > 0) profile.push_back(profile.front());
    return Turned(profile, ReadTurning(shape, std::max(radius, top)));
}

Builder Cone(const Data& value, const Data& shape) {
    const Vec2 size = glm::abs(Read<Vec2>(value));
    return Turned({{0, -size.y / 2}, {size.x, -size.y / 2}, {0, size.y / 2}}, ReadTurning(shape, size.x));
}

Builder Sphere(const Data& value, const Data& shape) {
    const Vec3 radii = glm::abs(Read<Vec3>(value));
    const Geometry::Turning turning = ReadTurning(shape, std::max({radii.x, radii.y, radii.z}));
    const int rings = std::max(turning.sides / 2, turning.smooth ? 6 : 2);
    Profile profile;
    if (Option(shape, "half", false)) {
        // Starts at the centre, which closes the flat underside.
        profile.emplace_back(0, 0);
        AddArc(profile, {0, 0}, 1, 0, 90, (rings + 1) / 2);
    } else {
        AddArc(profile, {0, 0}, 1, -90, 90, rings);
    }
    return [=] { return Stretched(Geometry::Lathe(profile, turning), radii); };
}

Builder Capsule(const Data& value, const Data& shape) {
    const Vec2 size = glm::abs(Read<Vec2>(value));
    const float top = Option(shape, "top", size.x);
    // The height includes both caps and grows if they do not fit: two radii of 0.5 need 1.001. The
    // spare thousandth keeps the arcs from meeting in one point.
    const float half = std::max(size.y, size.x + top + 1e-3f) / 2;
    const Geometry::Turning turning = ReadTurning(shape, std::max(size.x, top));
    const int steps = std::max(3, turning.sides / 4);
    Profile profile;
    AddArc(profile, {0, size.x - half}, size.x, -90, 0, steps);
    AddArc(profile, {0, half - top}, top, 0, 90, steps);
    return Turned(profile, turning);
}

Builder Torus(const Data& value, const Data& shape) {
    const Vec2 radii = glm::abs(Read<Vec2>(value));
    Geometry::Turning turning = ReadTurning(shape, radii.x + radii.y);
    turning.crease = 75;
    Profile profile;
    AddArc(profile, {radii.x, 0}, radii.y, 0, 360, radii.y < 0.07f ? 6 : 10);
    return Turned(profile, turning);
}

Builder Wedge(const Data& value, const Data& shape) {
    const Vec3 half = Read<Vec3>(value) / 2.0f;
    return Extruded({{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}}, half.z * 2,
                    Bevel(shape, Shortest(half)));
}

Builder Extrude(const Data& value, const Data& shape) {
    const Profile outline = Points<Vec2>(value, 3);
    const float depth = Option(shape, "depth", 0.2f);
    Bounds extent{{outline[0], 0}, {outline[0], depth}};
    for (const Vec2 point : outline) extent.Include({point, 0});
    return Extruded(outline, depth, Bevel(shape, Shortest(extent.Size())));
}

Builder Lathe(const Data& value, const Data& shape) {
    Profile profile = Points<Vec2>(value, 2);
    // An open profile is joined to the axis at both ends: (1, 0), (1, 2) becomes (0, 0), (1, 0),
    // (1, 2), (0, 2). One that ends where it starts is left as a ring.
    if (profile.front() != profile.back()) {
        profile.insert(profile.begin(), Vec2(0, profile.front().y));
        profile.push_back(Vec2(0, profile.back().y));
    }
    profile.erase(std::unique(profile.begin(), profile.end()), profile.end());
    // The points may be given in either direction, yet must reach Geometry::Lathe in one.
    if (Geometry::SignedArea(profile) < 0) std::ranges::reverse(profile);
    return Turned(profile, ReadTurning(shape, std::ranges::max(profile, {}, [](Vec2 point) { return point.x; }).x));
}

Builder Tube(const Data& value, const Data& shape) {
    const std::vector<Vec3> path = Points<Vec3>(value, 2);
    const float radius = Option(shape, "radius", 0.05f);
    const float top = Option(shape, "top", radius);
    const int sides = Count(shape, "sides", radius < 0.08f ? 6 : 10);
    return [=] { return Geometry::Tube(path, radius, top, sides); };
}

Builder Rock(const Data& value, const Data& shape) {
    const Vec3 radii = glm::abs(Read<Vec3>(value));
    const int seed = Option(shape, "seed", 0);
    const float roughness = Option(shape, "rough", 0.18f);
    return [=] { return Stretched(Geometry::Rock(seed, roughness), radii); };
}

Builder Star(const Data& value, const Data& shape) {
    const Vec2 radii = Read<Vec2>(value);
    const int points = Count(shape, "points", 5);
    const float depth = Option(shape, "depth", 0.2f);
    // The place of the notch between two tips, as a share of the gap. With 5 points, tips lie at
    // 90 and 162 degrees and the notch at 126; a skew of 0.5 moves it to 144.
    const float notch = (1 + Option(shape, "skew", 0.0f)) / 2;
    Profile outline;
    for (int i = 0; i < points; ++i) {
        outline.push_back(radii.x * OnCircle(90 + 360.0f * i / points));
        outline.push_back(radii.y * OnCircle(90 + 360.0f * (i + notch) / points));
    }
    return Extruded(outline, depth, Bevel(shape, std::min(depth, radii.x - radii.y)));
}

Builder Text(const Data& value, const Data& shape) {
    const float height = Option(shape, "height", 0.5f);
    const float depth = Option(shape, "depth", 0.04f);
    const float wrap = Option(shape, "wrap", 0.0f);
    return [=, text = value.Text()] {
        Geometry letters = Geometry::Text(text, height, depth);
        if (wrap <= 0) return letters;
        for (auto& [position, normal] : letters.points) {
            // Here x turns into a length of arc round the y axis: with a wrap of 1, x = 1.57 lies
            // a quarter turn away from x = 0.
            const Quat turn = AboutAxis(kUp, -glm::degrees(position.x / wrap));
            position = turn * Vec3(0, position.y, position.z - wrap);
            normal = turn * normal;
        }
        return letters;
    };
}

}  // namespace

std::span<const Primitive> Primitive::All() {
    // Built once and never changed, so pointers into it stay good. An option that a reader looks
    // up must be listed with it, or KindOf in shape.cpp rejects the key.
    static const std::vector<Primitive> all = {
        {"box", {"bevel", "round", "taper", "shear"}, Box},
        {"cylinder", {"bevel", "sides", "smooth", "arc", "top", "hole"}, Cylinder},
        {"cone", {"sides", "smooth", "arc"}, Cone},
        {"sphere", {"sides", "smooth", "arc", "half"}, Sphere},
        {"capsule", {"sides", "smooth", "arc", "top"}, Capsule},
        {"torus", {"sides", "smooth", "arc"}, Torus},
        {"wedge", {"bevel"}, Wedge},
        {"extrude", {"depth", "bevel"}, Extrude},
        {"lathe", {"sides", "smooth", "arc"}, Lathe},
        {"tube", {"radius", "top", "sides"}, Tube},
        {"rock", {"seed", "rough"}, Rock},
        {"star", {"points", "depth", "bevel", "skew"}, Star},
        {"text", {"height", "depth", "wrap"}, Text},
    };
    return all;
}
