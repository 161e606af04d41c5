/*
 * Builds tubes from the strands each time the bounds or a drawing are asked for. Twisted strands
 * are first divided into short legs, and then some ring vertices are repainted to show the lay.
 */
#include "engine/visual/line_renderer.h"

#include "engine/visual/draw_list.h"
#include "engine/visual/geometry.h"

namespace {

constexpr int kSides = 6;
/// The distance between the rings of a twisted line, in radii.
constexpr float kRingSpacing = 1.5f;
constexpr int kMostRingsInLeg = 200;

std::vector<Vec3> Subdivided(const std::vector<Vec3>& points, float spacing) {
    std::vector<Vec3> finer = {points.front()};
    for (size_t i = 1; i < points.size(); ++i) {
        const float wanted = std::round(Distance(points[i - 1], points[i]) / spacing);
        // Compared before the cast, so an infinite or NaN count from a zero spacing also falls to
        // the limit.
        const int rings = wanted < kMostRingsInLeg ? std::max(static_cast<int>(wanted), 1) : kMostRingsInLeg;
        for (int ring = 1; ring <= rings; ++ring) {
            finer.push_back(glm::mix(points[i - 1], points[i], static_cast<float>(ring) / rings));
        }
    }
    return finer;
}

}  // namespace

Mesh LineRenderer::BuildMesh() const {
    Mesh mesh;
    for (const Strand& strand : _strands) {
        if (strand.size() < 2) continue;
        const Strand points = _twisted ? Subdivided(strand, _radius * kRingSpacing) : strand;
        const size_t first = mesh.vertices.size();
        mesh.Add(Geometry::Tube(points, _radius, _radius, kSides), {.color = _color, .gloss = 0});
        if (!_twisted) continue;
        const uint32_t groove = mesh.IndexOf({.color = _color, .shade = 0.6f, .gloss = 0});
        for (size_t ring = 0; ring < points.size(); ++ring) {
            // The start moves on one side per ring: 0, 3, 6, then 1, 4, then 2, 5. Side 6 repeats
            // side 0, so both are painted.
            for (size_t side = ring % 3; side <= kSides; side += 3) {
                mesh.vertices[first + ring * (kSides + 1) + side].surface = groove;
            }
        }
    }
    return mesh;
}

void LineRenderer::Draw(DrawList& list) const {
    // The points are already in world space, hence the identity matrix.
    list.solids.push_back({Model::FromMesh(BuildMesh()), Mat4(1), GetMaterial(), CastsShadows()});
}

REGISTER_COMPONENT(LineRenderer)
