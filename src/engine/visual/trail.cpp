/*
 * Draws the recent path of an object as a tapering tube. LateFrame drops old marks and adds one
 * after enough movement, and Draw rebuilds the tube from them, so the trail of a resting object
 * fades away.
 */
#include "engine/visual/trail.h"

#include "engine/visual/draw_list.h"
#include "engine/visual/geometry.h"

namespace {

constexpr int kSides = 6;
constexpr float kShortestLeg = 0.02f;

}  // namespace

void Trail::LateFrame() {
    std::erase_if(_marks, [this](const Mark& mark) { return Time::Now() - mark.time > _seconds; });
    const Vec3 position = Object()->Position();
    if (_marks.empty() || Distance(_marks.back().position, position) > kShortestLeg) {
        _marks.push_back({position, Time::Now()});
    }
}

void Trail::Draw(DrawList& list) const {
    if (_marks.size() < 2) return;
    std::vector<Vec3> path;
    for (const Mark& mark : _marks) path.push_back(mark.position);
    Mesh mesh;
    mesh.Add(Geometry::Tube(path, 0, _width / 2, kSides), {.color = _color, .glow = 1});
    for (size_t ring = 0; ring < _marks.size(); ++ring) {
        // Goes from 1 for a new mark to 0 at the end of its time; the max keeps a time of 0 from
        // dividing.
        const float left = 1 - static_cast<float>(Time::Now() - _marks[ring].time) / std::max(_seconds, Time::kFrame);
        const uint32_t faded = mesh.IndexOf({.color = _color.WithAlpha(_color.a * left), .glow = 1});
        // Each ring has 7 vertices, so ring 2 covers 14 to 20.
        for (size_t side = 0; side <= kSides; ++side) mesh.vertices[ring * (kSides + 1) + side].surface = faded;
    }
    list.solids.push_back({.model = Model::FromMesh(std::move(mesh)), .shadows = false});
}

REGISTER_COMPONENT(Trail)
