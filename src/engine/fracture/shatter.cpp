#include "engine/fracture/shatter.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/base/random.h"

namespace {

/// Vertices nearer than this belong to the same solid.
constexpr float kWeld = 1e-3f;
/// A solid with this share of its box inside a larger one's is a detail of it.
constexpr float kDetailOverlap = 0.4f;
constexpr float kDetailMargin = 0.05f;
/// How far a cut leans from square across a piece.
constexpr float kLean = 0.75f;
constexpr float kInsideShade = 0.82f;

using Triangle = std::array<MeshVertex, 3>;
using Triangles = std::vector<Triangle>;

Bounds BoundsOf(const Triangles& triangles) {
    Bounds bounds{triangles.front()[0].position, triangles.front()[0].position};
    for (const Triangle& triangle : triangles) {
        for (const MeshVertex& vertex : triangle) {
            bounds.min = glm::min(bounds.min, vertex.position);
            bounds.max = glm::max(bounds.max, vertex.position);
        }
    }
    return bounds;
}

/// A closed body, and the details on it, which get no face where they are cut.
struct Chunk {
    Triangles body;
    Triangles details;
    /// Of the body.
    Bounds bounds;
    /// The surface that cuts lay bare.
    uint32_t inside = 0;

    float Volume() const {
        float volume = 0;
        const Vec3 centre = bounds.Centre();
        for (const auto& [a, b, c] : body) {
            volume += glm::dot(a.position - centre, glm::cross(b.position - centre, c.position - centre)) / 6;
        }
        return std::abs(volume);
    }

    /// Unlike the volume, this also has long thin pieces cut.
    float Bulk() const {
        const Vec3 size = bounds.Size();
        return size.x * size.y + size.y * size.z + size.z * size.x;
    }
};

/// Sets of vertices that are joined to one another.
class Islands {
public:
    explicit Islands(size_t count) : _parents(count) { std::iota(_parents.begin(), _parents.end(), 0); }

    uint32_t Of(uint32_t vertex) {
        while (_parents[vertex] != vertex) vertex = _parents[vertex] = _parents[_parents[vertex]];
        return vertex;
    }
    void Join(uint32_t a, uint32_t b) { _parents[Of(a)] = Of(b); }

private:
    std::vector<uint32_t> _parents;
};

Islands FindIslands(const Mesh& mesh) {
    Islands islands(mesh.vertices.size());
    for (size_t i = 0; i < mesh.indices.size(); ++i) islands.Join(mesh.indices[i], mesh.indices[i - i % 3]);

    using Place = std::tuple<uint32_t, float, float, float>;
    std::vector<std::pair<Place, uint32_t>> places;
    for (const MeshVertex& vertex : mesh.vertices) {
        const Vec3 cell = glm::round(vertex.position / kWeld);
        places.push_back({{vertex.surface, cell.x, cell.y, cell.z}, static_cast<uint32_t>(places.size())});
    }
    std::ranges::sort(places);
    for (size_t i = 1; i < places.size(); ++i) {
        if (places[i].first == places[i - 1].first) islands.Join(places[i].second, places[i - 1].second);
    }
    return islands;
}

/// The separate solids of a mesh with their volumes, largest first.
std::vector<std::pair<float, Chunk>> FindSolids(const Mesh& mesh) {
    Islands islands = FindIslands(mesh);
    std::vector<std::pair<float, Chunk>> solids;
    std::vector<int> solidOfIsland(mesh.vertices.size(), -1);
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        int& solid = solidOfIsland[islands.Of(mesh.indices[i])];
        if (solid < 0) {
            solid = static_cast<int>(solids.size());
            solids.emplace_back();
        }
        const auto corner = [&](size_t k) { return mesh.vertices[mesh.indices[i + k]]; };
        solids[solid].second.body.push_back({corner(0), corner(1), corner(2)});
    }
    for (auto& [volume, chunk] : solids) {
        chunk.bounds = BoundsOf(chunk.body);
        volume = chunk.Volume();
    }
    std::ranges::stable_sort(solids, [](const auto& a, const auto& b) { return a.first > b.first; });
    return solids;
}

/// How much of `part` lies in or close to `whole`, from 0 to 1.
float ShareWithin(const Bounds& part, const Bounds& whole) {
    const Vec3 shared = glm::min(part.max, whole.max) - glm::max(part.min, whole.min) + 2 * kDetailMargin;
    const Vec3 share = glm::max(shared, 0.0f) / (part.Size() + 2 * kDetailMargin);
    return share.x * share.y * share.z;
}

/// Makes the sizeable solids chunks of their own, leaving room for cuts, and the others details of the nearest.
std::vector<Chunk> FirstChunks(const Mesh& mesh, int count) {
    auto solids = FindSolids(mesh);
    float wholeVolume = 0;
    for (const auto& solid : solids) wholeVolume += solid.first;
    const float leastVolume = wholeVolume / static_cast<float>(count) / 4;

    std::vector<Chunk> chunks;
    for (auto& [volume, solid] : solids) {
        const auto gap = [centre = solid.bounds.Centre()](const Chunk& chunk) {
            return Distance(centre, glm::clamp(centre, chunk.bounds.min, chunk.bounds.max));
        };
        const auto host = std::ranges::min_element(chunks, {}, gap);
        const bool isDetail = host != chunks.end() && (volume < leastVolume || std::ssize(chunks) >= count * 2 / 3 ||
                                                       ShareWithin(solid.bounds, host->bounds) > kDetailOverlap);
        if (isDetail) {
            host->details.insert(host->details.end(), solid.body.begin(), solid.body.end());
        } else {
            chunks.push_back(std::move(solid));
        }
    }
    return chunks;
}

struct Plane {
    Vec3 normal;
    float offset;

    float HeightOf(Vec3 point) const { return glm::dot(normal, point) - offset; }
};

/// Deals the triangles out to the two sides, and answers the points where their edges pass through the plane.
std::vector<Vec3> Divide(const Triangles& triangles, const Plane& plane, Triangles& above, Triangles& below) {
    std::vector<Vec3> crossings;
    for (Triangle triangle : triangles) {
        const auto isAbove = [&](int corner) { return plane.HeightOf(triangle[corner].position) > 0; };
        if (isAbove(0) == isAbove(1) && isAbove(1) == isAbove(2)) {
            (isAbove(0) ? above : below).push_back(triangle);
            continue;
        }

        // Turn it until its first corner is the one that is alone on its side.
        while (isAbove(1) != isAbove(2)) std::ranges::rotate(triangle, triangle.begin() + 1);
        const auto crossing = [&plane, tip = triangle[0]](const MeshVertex& end) {
            const float height = plane.HeightOf(tip.position);
            const float share = height / (height - plane.HeightOf(end.position));
            return MeshVertex{glm::mix(tip.position, end.position, share), glm::mix(tip.normal, end.normal, share),
                              tip.surface};
        };
        const MeshVertex first = crossing(triangle[1]);
        const MeshVertex second = crossing(triangle[2]);
        (isAbove(0) ? above : below).push_back({triangle[0], first, second});
        Triangles& rest = isAbove(0) ? below : above;
        rest.push_back({first, triangle[1], triangle[2]});
        rest.push_back({first, triangle[2], second});
        crossings.insert(crossings.end(), {first.position, second.position});
    }
    return crossings;
}

/// The convex outline of points in a plane, running so that it faces along `normal`.
std::vector<Vec3> Outline(std::vector<Vec3> points, Vec3 normal) {
    // A slanted direction, so that the points along an edge of a box do not tie.
    const Vec3 across = glm::cross(normal, Vec3(0.37f, 0.53f, 0.76f));
    std::ranges::stable_sort(points, {}, [across](Vec3 point) { return glm::dot(point, across); });

    std::vector<Vec3> outline;
    for (int half = 0; half < 2 && !points.empty(); ++half) {
        const size_t first = outline.size();
        for (const Vec3 point : points) {
            while (outline.size() >= first + 2) {
                const Vec3 before = outline[outline.size() - 2];
                if (glm::dot(glm::cross(outline.back() - before, point - before), normal) > 1e-7f) break;
                outline.pop_back();
            }
            outline.push_back(point);
        }
        outline.pop_back();
        std::ranges::reverse(points);
    }
    return outline;
}

/// A plane roughly across the chunk's longest side and near its middle.
Plane PickCut(const Chunk& chunk, RandomStream& random) {
    const Vec3 size = chunk.bounds.Size();
    const float longest = std::max({size.x, size.y, size.z, kWeld});
    // Leaning less towards a thin side keeps a plate from being cut into slivers.
    Vec3 normal = random.InsideSphere() * kLean * size / longest;
    normal[size.x == longest ? 0 : size.y == longest ? 1 : 2] = 1;
    normal = Normalized(normal);

    float low = glm::dot(normal, chunk.body.front()[0].position);
    float high = low;
    for (const Triangle& triangle : chunk.body) {
        for (const MeshVertex& vertex : triangle) {
            low = std::min(low, glm::dot(normal, vertex.position));
            high = std::max(high, glm::dot(normal, vertex.position));
        }
    }
    return {normal, std::lerp(low, high, random.Range(0.38f, 0.62f))};
}

/// The halves above and below the plane, or nothing if the plane misses.
std::optional<std::pair<Chunk, Chunk>> Cut(const Chunk& chunk, const Plane& plane) {
    Chunk above{.inside = chunk.inside};
    Chunk below{.inside = chunk.inside};
    const std::vector<Vec3> rim = Outline(Divide(chunk.body, plane, above.body, below.body), plane.normal);
    if (above.body.empty() || below.body.empty()) return std::nullopt;
    Divide(chunk.details, plane, above.details, below.details);

    for (size_t i = 2; i < rim.size(); ++i) {
        const auto corner = [&](size_t k, float side) { return MeshVertex{rim[k], plane.normal * side, chunk.inside}; };
        below.body.push_back({corner(0, 1), corner(i - 1, 1), corner(i, 1)});
        above.body.push_back({corner(0, -1), corner(i, -1), corner(i - 1, -1)});
    }
    above.bounds = BoundsOf(above.body);
    below.bounds = BoundsOf(below.body);
    return std::pair{std::move(above), std::move(below)};
}

/// The furthest point towards each side and each corner of a cube.
std::vector<Vec3> Corners(const std::vector<MeshVertex>& vertices) {
    static const Vec3 kDirections[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1}, {1, 1, -1}, {1, -1, 1}, {-1, 1, 1}};
    std::vector<Vec3> corners;
    for (const Vec3 direction : kDirections) {
        const auto reach = [direction](const MeshVertex& vertex) { return glm::dot(vertex.position, direction); };
        const auto [least, most] = std::ranges::minmax_element(vertices, {}, reach);
        for (const Vec3 corner : {least->position, most->position}) {
            if (std::ranges::find(corners, corner) == corners.end()) corners.push_back(corner);
        }
    }
    return corners;
}

Shard ToShard(const Chunk& chunk, const std::vector<Surface>& surfaces) {
    const Vec3 centre = chunk.bounds.Centre();
    Mesh mesh{.surfaces = surfaces};
    mesh.vertices.reserve(3 * (chunk.body.size() + chunk.details.size()));
    for (const Triangles* triangles : {&chunk.body, &chunk.details}) {
        for (const Triangle& triangle : *triangles) {
            for (const MeshVertex& vertex : triangle) {
                mesh.vertices.push_back({vertex.position - centre, vertex.normal, vertex.surface});
            }
        }
    }
    mesh.indices.resize(mesh.vertices.size());
    std::iota(mesh.indices.begin(), mesh.indices.end(), 0);
    std::vector<Vec3> corners = Corners(mesh.vertices);
    return {centre, Model::FromMesh(std::move(mesh)), std::move(corners)};
}

}  // namespace

std::vector<Shard> Shatter(const Mesh& mesh, int count) {
    if (count < 1) return {};

    std::vector<Chunk> chunks = FirstChunks(mesh, count);
    Mesh palette{.surfaces = mesh.surfaces};
    for (Chunk& chunk : chunks) {
        Surface inside = mesh.surfaces[chunk.body.front()[0].surface];
        inside.shade *= kInsideShade;
        chunk.inside = palette.IndexOf(inside);
    }

    RandomStream random(mesh.indices.size());
    while (!chunks.empty() && std::ssize(chunks) < count) {
        Chunk& largest = *std::ranges::max_element(chunks, {}, &Chunk::Bulk);
        auto halves = Cut(largest, PickCut(largest, random));
        if (!halves) break;
        largest = std::move(halves->first);
        chunks.push_back(std::move(halves->second));
    }

    std::vector<Shard> shards;
    for (const Chunk& chunk : chunks) shards.push_back(ToShard(chunk, palette.surfaces));
    return shards;
}
