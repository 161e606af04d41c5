/*
 * Moves a rope's light particles by keeping their present and previous places, whose difference
 * serves as speed. A step lets them fly, puts the pinned ones back, then shortens stretched
 * elements and threads the eyes over several passes. RestOn compares the same two places, so it
 * corrects the step just made. Pieces blends them for a moment within that step and changes
 * nothing.
 */
#include "engine/rope/rope_strand.h"

#include "engine/physics/bullet_math.h"
#include "engine/physics/collider_record.h"

namespace {

constexpr int kRelaxations = 10;
/// Per second. It lets a cut end swing a few times and then hang.
constexpr float kAirDrag = 1.5f;
// Units a second: in a step of 0.02 s a particle flies at most 0.5.
constexpr float kTopSpeed = 25;
constexpr float kParticleRadius = 0.06f;
/// The share of its sliding that a particle keeps in a step on the ground.
constexpr float kSlide = 0.5f;

}  // namespace

// Needs at least two particles, as the shares are divided by the whole length. Gaps of 1 and 3
// give the shares 0, 0.25 and 1.
RopeStrand::RopeStrand(std::vector<Vec3> particles)
    : _now(std::move(particles)), _before(_now), _along(_now.size()), _held(_now.size()), _torn(_now.size() - 1) {
    for (size_t i = 1; i < _now.size(); ++i)
        _along[i] = _along[i - 1] + std::max(Distance(_now[i - 1], _now[i]), 1e-4f);
    const float length = _along.back();
    for (float& along : _along) along /= length;
}

// Looks at the elements from `first` up to but not including `last`. An empty or reversed range
// counts as whole.
bool RopeStrand::IsWholeBetween(int first, int last) const {
    return first >= last || std::find(_torn.begin() + first, _torn.begin() + last, true) == _torn.begin() + last;
}

Bounds RopeStrand::WorldBounds() const {
    Bounds bounds{_now.front(), _now.front()};
    for (const Vec3& particle : _now) bounds.Include(particle);
    return bounds;
}

bool RopeStrand::HasLooseParticles() const {
    return std::find(_held.begin(), _held.end(), false) != _held.end();
}

void RopeStrand::Step(float seconds, Vec3 gravity, float length, std::span<const Pin> pins, std::span<Eye> eyes) {
    for (size_t i = 0; i < _now.size(); ++i) {
        // The last movement carries on as it was, which relies on steps of equal length.
        const Vec3 shift = (_now[i] - _before[i] + gravity * seconds * seconds) / (1 + kAirDrag * seconds);
        // Held particles get this too, so one that is let go keeps its pin's movement.
        _before[i] = _now[i];
        _now[i] = MoveTowards(_now[i], _now[i] + shift, kTopSpeed * seconds);
    }
    Hold(pins);
    if (!HasLooseParticles()) return;
    for (int i = 0; i < kRelaxations; ++i) {
        Relax(length);
        for (Eye& eye : eyes) Thread(eye, length);
    }
    for (const Pin& pin : pins) {
        for (const int way : {-1, 1}) KeepWithinReach(pin, way, length);
    }
}

// Clears the flags first, so a particle whose pin is gone becomes loose. A taut pin must have a
// next one in the list. With shares of 0.2 and 0.6 at the two pins, a particle at 0.3 is held a
// quarter of the way between them.
void RopeStrand::Hold(std::span<const Pin> pins) {
    _held.assign(_held.size(), false);
    for (size_t i = 0; i < pins.size(); ++i) {
        const Pin& pin = pins[i];
        _now[pin.particle] = pin.point;
        _held[pin.particle] = true;
        if (!pin.taut) continue;
        const Pin& next = pins[i + 1];
        for (int particle = pin.particle + 1; particle < next.particle; ++particle) {
            const float share = ShareBetween(pin.particle, particle) / ShareBetween(pin.particle, next.particle);
            _now[particle] = glm::mix(pin.point, next.point, share);
            _held[particle] = true;
        }
    }
}

void RopeStrand::Relax(float length) {
    for (int i = 0; i < ElementCount(); ++i) {
        if (_torn[i] || (_held[i] && _held[i + 1])) continue;
        const Vec3 apart = _now[i + 1] - _now[i];
        // An element gives way when squeezed, or slack rope would buckle into a zigzag.
        const float rest = length * ShareBetween(i, i + 1);
        // Zero while the distance is between half the rest length and all of it. With a rest of 1,
        // a distance of 1.4 gives 0.4, split evenly or taken whole by the loose one; a distance of
        // 0.3 gives 0.2 the other way and pushes them apart.
        const Vec3 excess = apart - Normalized(apart) * std::clamp(glm::length(apart), rest / 2, rest);
        const float shareOfFirst = _held[i] ? 0.0f : _held[i + 1] ? 1.0f : 0.5f;
        _now[i] += excess * shareOfFirst;
        _now[i + 1] -= excess * (1 - shareOfFirst);
    }
}

// The element bends round the eye, so its two halves share its length: pulling on one draws the other in.
void RopeStrand::Thread(Eye& eye, float length) {
    if (!eye.element) return;
    const int first = *eye.element;
    if (first < 0 || first >= ElementCount() || _torn[first]) {
        eye.element.reset();
        return;
    }
    const auto reach = [&](int particle) { return Distance(_now[particle], eye.point); };
    const bool firstIsNearer = reach(first) < reach(first + 1);
    const int near = firstIsNearer ? first : first + 1;
    const int far = firstIsNearer ? first + 1 : first;
    const Vec3 fromEye = _now[near] - eye.point;
    // The near particle has crossed the eye and lies on the far one's side, so the eye passes to
    // the neighbouring element beyond it: one back if the near particle is the element's first,
    // else one on.
    const bool flewThrough =
        glm::dot(fromEye, _before[near] - eye.point) < 0 && glm::dot(fromEye, _now[far] - eye.point) > 0;
    if (flewThrough) {
        *eye.element += near - far;
        return;
    }
    // With a rest of 1 and reaches of 0.3 and 1.1 this is 0.2, which leaves 0.1 and 0.9.
    const float pull = (reach(near) + reach(far) - length * ShareBetween(first, first + 1)) / 2;
    if (pull <= 0) return;

    if (!_held[far]) _now[far] = MoveTowards(_now[far], eye.point, pull);
    if (_held[near]) return;
    // With reaches of 0.1 and 1.5 the pull is 0.3, so the near particle comes out 0.2 past the
    // eye, towards the far one at 1.2. The element beyond it then takes over the eye.
    const float beyond = pull - reach(near);
    _now[near] = beyond > 0 ? MoveTowards(eye.point, _now[far], beyond) : MoveTowards(_now[near], eye.point, pull);
    if (beyond > 0) *eye.element += near - far;
}

// A few relaxations leave a long rope stretchy; no particle can be farther from a pin than the rope between them.
void RopeStrand::KeepWithinReach(const Pin& pin, int way, float length) {
    // The element just crossed is `i - 1` on the way up and `i` on the way down.
    for (int i = pin.particle + way; i >= 0 && i <= ElementCount(); i += way) {
        if (_held[i] || _torn[way > 0 ? i - 1 : i]) break;
        _now[i] = MoveTowards(pin.point, _now[i], length * std::abs(ShareBetween(pin.particle, i)));
    }
}

void RopeStrand::RestOn(ColliderRecord& solid) {
    static const Convex particle = Convex::Sphere(kParticleRadius);
    const Bounds bounds = solid.collider.WorldBounds();
    const Bounds near{bounds.min - kParticleRadius, bounds.max + kParticleRadius};
    for (size_t i = 0; i < _now.size(); ++i) {
        // The box round the whole move also catches a particle that crosses a thin solid in one
        // step.
        if (_held[i] || !near.Overlaps({glm::min(_before[i], _now[i]), glm::max(_before[i], _now[i])})) continue;
        const Gap gap = GapBetween({particle, ToBullet(Pose{_before[i]})}, solid.AsPlaced());
        // Rope that was laid through a beam stays there.
        if (gap.distance < -kParticleRadius) continue;
        const Vec3 normal = FromBullet(gap.normal);
        const Vec3 shift = _now[i] - _before[i];
        const float sinking = -glm::dot(shift, normal);
        // With a gap of 0.02, a move of 0.1 into the solid and 0.2 along it becomes 0.02 and 0.1.
        // `_before` stays, so the next step carries on from this shortened move.
        if (sinking > gap.distance) _now[i] = _before[i] + (shift + normal * sinking) * kSlide - normal * gap.distance;
    }
}

std::vector<std::vector<Vec3>> RopeStrand::Pieces(float fraction, std::span<const Pin> pins) const {
    const auto at = [&](int particle) { return glm::mix(_before[particle], _now[particle], fraction); };
    const auto correction = [&](const Pin& pin) { return pin.point - at(pin.particle); };

    std::vector<std::vector<Vec3>> pieces(1);
    auto next = pins.begin();
    for (int i = 0; i <= ElementCount(); ++i) {
        while (next != pins.end() && next->particle < i) ++next;
        // `next` is the first pin at or after `i`, so a pinned particle with whole rope behind it
        // gets the share 1 and lands exactly on its point. A tear cuts off the pins beyond it.
        const Pin* behind = next != pins.begin() && IsWholeBetween(next[-1].particle, i) ? &next[-1] : nullptr;
        const Pin* ahead = next != pins.end() && IsWholeBetween(i, next->particle) ? &*next : nullptr;
        Vec3 point = at(i);
        if (behind && ahead) {
            const float share = ShareBetween(behind->particle, i) / ShareBetween(behind->particle, ahead->particle);
            point += glm::mix(correction(*behind), correction(*ahead), share);
        } else if (behind || ahead) {
            point += correction(behind ? *behind : *ahead);
        }
        pieces.back().push_back(point);
        if (i < ElementCount() && _torn[i]) pieces.emplace_back();
    }
    // A lone particle, as between two torn elements, makes no line.
    std::erase_if(pieces, [](const std::vector<Vec3>& piece) { return piece.size() < 2; });
    return pieces;
}
