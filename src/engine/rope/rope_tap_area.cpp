#include "engine/rope/rope_tap_area.h"

#include "engine/physics/collider_record.h"
#include "engine/rope/rope_line.h"

REGISTER_COMPONENT(RopeTapArea)

namespace {

/// A hit dead on lies this far in front of the rope and one at the rim level with it, so of two ropes side by side the
/// one that was aimed at is nearer.
constexpr float kLead = 0.15f;

/// The point of the segment that is nearest to the ray's line.
Vec3 NearestToLine(Vec3 from, Vec3 to, const Ray& ray) {
    const auto across = [&](Vec3 vector) { return vector - ray.direction * glm::dot(vector, ray.direction); };
    const Vec3 way = across(to - from);
    const float share = glm::dot(across(ray.origin - from), way) / std::max(glm::dot(way, way), 1e-10f);
    return glm::mix(from, to, std::clamp(share, 0.0f, 1.0f));
}

}  // namespace

Bounds RopeTapArea::WorldBounds() const {
    Bounds bounds{Object()->Position(), Object()->Position()};
    if (const Ref<RopeLine> rope = Object()->GetInParents<RopeLine>(); rope && rope->IsLive()) {
        // Its own object only joins the rope at the first step, and may be anywhere until then.
        bounds = {rope->ParticlePosition(0), rope->ParticlePosition(0)};
        for (int i = 1; i <= rope->ElementCount(); ++i) bounds.Include(rope->ParticlePosition(i));
    }
    return {bounds.min - _radius, bounds.max + _radius};
}

std::optional<Collider::Meeting> RopeTapArea::Meet(const Ray& ray, float length) const {
    const Ref<RopeLine> rope = Object()->GetInParents<RopeLine>();
    if (!rope || !rope->IsLive()) return std::nullopt;

    float leastMiss = _radius;
    std::optional<float> distance;
    for (int i = 0; i < rope->ElementCount(); ++i) {
        if (rope->IsTorn(i)) continue;
        const Vec3 point = NearestToLine(rope->ParticlePosition(i), rope->ParticlePosition(i + 1), ray);
        if (Distance(point, ray.origin) <= _radius) return std::nullopt;
        const float depth = glm::dot(point - ray.origin, ray.direction);
        const float miss = Distance(point, ray.At(depth));
        if (miss >= leastMiss || depth <= 0 || depth > length) continue;
        leastMiss = miss;
        distance = std::max(0.0f, depth - kLead * (1 - miss / _radius));
    }
    if (!distance) return std::nullopt;
    return Meeting{*distance, -ray.direction};
}

FittedShape RopeTapArea::Fit(Vec3) const {
    return {Convex::Sphere(_radius)};
}
