/*
 * Turns the knots and pulleys of a rope into length limits for the rigid-body solver before a
 * step, and into pins and eyes for the strand of particles after it. The constructor puts the
 * stops in order and lays the particles along them. HoldLoads must come first in a step, because
 * it settles which stops hold, what they carry and how fast they move, and MoveParticles goes on
 * from that state. Spans point into `_stops`, which therefore must not grow once the course is
 * laid.
 */
#include "engine/rope/rope_course.h"

#include "engine/physics/bullet_math.h"

namespace {

constexpr float kElementLength = 0.35f;
constexpr int kFewestElements = 6;
constexpr int kMostElements = 80;
/// A load is hauled no nearer than this to its anchor or pulley, where the rope would have no direction.
constexpr float kShortestLeg = 0.2f;
/// The share of a small stretch that is made good in each step.
constexpr float kCorrection = 0.8f;
/// A haul slows at this rate as it ends, which is gentler than gravity, so the load does not fly on.
constexpr float kHaulBraking = 5;
/// A rope stretched by more than this is being hauled in, and pulls no harder than would give every loose body in the
/// world this acceleration: enough for any load, but not to drag one through a wall.
constexpr float kHaulingFrom = 0.05f;
constexpr float kHaulAcceleration = 50;

/// Per second. Without it a load would rock about its knot for good.
constexpr float kKnotDrag = 1.5f;

float LooseMass(const PhysicsWorld& world) {
    float mass = 0;
    for (const auto& record : world.Bodies()) {
        if (record->sim.dynamic && !record->sim.debris) mass += record->body.Mass();
    }
    return mass;
}

}  // namespace

Ref<SceneObject> RopeCourse::Stop::Object() const {
    if (isPulley) return pulley;
    return attachment ? attachment->Target() : nullptr;
}

RopeCourse::RopeCourse(std::span<const Ref<RopeAttachment>> attachments, std::span<const Ref<SceneObject>> pulleys,
                       Vec3 origin, float freeLength, int elements) {
    const auto add = [this](Stop stop, Vec3 otherwise) {
        stop.point = stop.Object() ? stop.ScenePoint() : otherwise;
        stop.pinned = static_cast<bool>(stop.Object());
        _stops.push_back(stop);
    };
    add({.attachment = attachments[0]}, origin);
    for (const Ref<SceneObject> pulley : pulleys) {
        if (pulley) add({.isPulley = true, .pulley = pulley}, {});
    }
    // The pulleys must be in place by now, because an end with no target hangs below the last stop
    // added.
    add({.attachment = attachments[1]}, _stops.back().point - kUp * freeLength);
    for (const Ref<RopeAttachment> tie : attachments.subspan(2)) InsertTie(tie);
    LayParticles(elements);
}

// Puts the tie into the leg that it lengthens least. With stops at 0, 4 and 10 on a line and a tie
// at 5, the detours are 5 + 1 - 4 = 2 and 1 + 5 - 6 = 0, so it goes into the second leg. Earlier
// ties count as stops for later ones.
void RopeCourse::InsertTie(Ref<RopeAttachment> tie) {
    Stop stop{.attachment = tie, .pinned = true};
    if (!stop.Object()) return;
    stop.point = stop.ScenePoint();
    const auto detour = [&](size_t leg) {
        const Vec3 from = _stops[leg].point;
        const Vec3 to = _stops[leg + 1].point;
        return Distance(from, stop.point) + Distance(stop.point, to) - Distance(from, to);
    };
    size_t best = 0;
    for (size_t leg = 1; leg + 1 < _stops.size(); ++leg) {
        if (detour(leg) < detour(best)) best = leg;
    }
    _stops.insert(_stops.begin() + static_cast<int>(best) + 1, stop);
}

void RopeCourse::LayParticles(int elements) {
    const int legs = static_cast<int>(_stops.size()) - 1;
    const auto lengthOf = [this](int leg) { return Distance(_stops[leg].point, _stops[leg + 1].point); };
    for (int leg = 0; leg < legs; ++leg) _laidLength += lengthOf(leg);
    // A laid length of 7.1 gives 20 elements, 1 gives 6 and 100 gives 80. The cap of 1e3 keeps the
    // cast to int in range. An explicit count may be below 6, but the next line still grants each
    // leg an element.
    if (elements <= 0)
        elements = std::max(kFewestElements, static_cast<int>(std::min(_laidLength, 1e3f) / kElementLength));
    elements = std::max(legs, std::min(elements, kMostElements));

    std::vector<Vec3> particles{_stops.front().point};
    float along = 0;
    float longest = 0;
    for (int leg = 0; leg < legs; ++leg) {
        along += lengthOf(leg);
        const int first = _stops[leg].particle;
        const float share = _laidLength > 0 ? along / _laidLength : 1.0f;
        // Each leg gets at least one element and leaves one for each leg after it, so particle
        // numbers rise strictly from stop to stop. With 6 elements and legs of 0.1, 0.1 and 9.8,
        // rounding alone would put the middle stops at 0 and 0; the clamp makes them 1 and 2.
        const int last = std::clamp(static_cast<int>(std::lround(share * static_cast<float>(elements))), first + 1,
                                    elements - (legs - leg - 1));
        _stops[leg + 1].particle = last;
        for (int i = first + 1; i <= last; ++i) {
            const float way = static_cast<float>(i - first) / static_cast<float>(last - first);
            particles.push_back(glm::mix(_stops[leg].point, _stops[leg + 1].point, way));
        }
        if (lengthOf(leg) > longest) _aimParticle = (first + last) / 2;
        longest = std::max(longest, lengthOf(leg));
    }
    _strand.emplace(std::move(particles));
}

void RopeCourse::Follow(Stop& stop, const Pace& pace) {
    const Ref<SceneObject> object = stop.Object();
    stop.holds = stop.isPulley ? IsActive(object) : stop.attachment && stop.attachment->IsHolding();
    stop.holds = stop.holds && IsFinite(stop.ScenePoint());
    stop.load = nullptr;
    // Cleared before the early returns, so a stop that lets go or gains a load starts its guide
    // afresh when it is next guided.
    const Ref<SceneObject> guided = std::exchange(stop.guided, nullptr);
    if (!stop.holds) return;

    stop.point = stop.ScenePoint();
    // Stays zero for a load, whose motion the solver sees for itself. Counting it here as well
    // would add it twice to the rate in Limit.
    stop.velocity = {};
    BodyRecord* body = stop.isPulley ? nullptr : BodyRecord::Of(object->GetInParents<RigidBody>());
    if (body && body->sim.dynamic) {
        stop.load = &body->sim;
        return;
    }
    const btTransform pose = ToBullet(Pose{stop.point});
    const bool jumped = std::exchange(stop.jumps, object->JumpCount()) != object->JumpCount() || guided != object;
    jumped ? stop.guide.JumpTo(pose) : stop.guide.HeadFor(pose, pace.frame);
    stop.guided = object;
    const Travel travel = stop.guide.Advance(pace);
    // This is the place at the start of the step; MoveParticles adds the velocity to reach the end
    // of it.
    stop.point = FromBullet(travel.from.getOrigin());
    stop.velocity = FromBullet(travel.shift) / pace.seconds;
}

// For a fixed start S, a pulley P, a loaded tie T and an end E, this yields S-P-T and S-P-E from
// S. `way` gathers pulleys but not loads, so the longer span runs straight past T. A fixed knot or
// a tear ends the search, as nothing beyond it bears on the first knot.
std::vector<RopeCourse::Span> RopeCourse::SpansFrom(size_t first) {
    std::vector<Span> spans;
    if (_stops[first].isPulley || !_stops[first].holds) return spans;
    Span way{&_stops[first]};
    for (Stop& stop : std::span(_stops).subspan(first + 1)) {
        if (!stop.holds) continue;
        if (stop.isPulley) {
            way.push_back(&stop);
            continue;
        }
        if (!_strand->IsWholeBetween(way.front()->particle, stop.particle)) break;
        spans.emplace_back(way).push_back(&stop);
        if (!stop.load) break;
    }
    return spans;
}

// Limits also reach past the loads in between, or a light load would let a heavy one below it stretch the rope.
void RopeCourse::HoldLoads(PhysicsWorld& world, float length, float haulSpeed) {
    // The simulation takes links for one step only, so the old limits can go. It is given their
    // addresses, which a deque keeps valid while more are added.
    _limits.clear();
    for (Stop& stop : _stops) Follow(stop, world.CurrentPace());
    for (size_t first = 0; first < _stops.size(); ++first) {
        for (const Span& span : SpansFrom(first)) {
            // Two fixed ends leave the solver nothing to move, and two knots on one body cannot be
            // drawn together.
            if (span.front()->load != span.back()->load) Limit(world, span, length, haulSpeed);
        }
    }
}

void RopeCourse::Limit(PhysicsWorld& world, const Span& span, float length, float haulSpeed) {
    float path = 0;
    float shortest = 0;
    float drawnOut = 0;
    for (size_t i = 1; i < span.size(); ++i) {
        const Vec3 leg = span[i]->point - span[i - 1]->point;
        path += glm::length(leg);
        // Legs between fixed stops count in full, since no pull can shorten them. With a fixed leg
        // of 3 and a load 4 below the pulley, the path is 7 and the shortest is 3.2.
        shortest += span[i]->load || span[i - 1]->load ? kShortestLeg : glm::length(leg);
        drawnOut += glm::dot(span[i]->velocity - span[i - 1]->velocity, Normalized(leg));
    }
    const float allowed = length * _strand->ShareBetween(span.front()->particle, span.back()->particle);
    // Here `shortest` replaces the rope's length in the stretch, and it grows along with the fixed
    // legs, so their motion draws nothing out.
    if (allowed < shortest && span.size() > 2) drawnOut = 0;

    const float seconds = world.CurrentPace().seconds;
    const float stretch = path - std::max(allowed, shortest);
    // Slack may be used up within the step: 0.5 of it at 0.02 s gives -25. When stretched, the
    // least of three speeds wins. With a haul speed of 2 and the same step, a stretch of 0.9 gives
    // 2 (haul), 0.1 gives 1 (braking) and 0.001 gives 0.04 (correction). The floor of 0.1 lets a
    // rope with no haul speed still recover.
    const float rate = stretch <= 0 ? stretch / seconds
                                    : std::min({kCorrection * stretch / seconds, std::max(haulSpeed, 0.1f),
                                                std::sqrt(2 * kHaulBraking * stretch)});
    // The solver's limit is an impulse, hence the factor of time: a loose mass of 20 and a step of
    // 0.02 s allow 20 * 50 * 0.02 = 20.
    const float greatestImpulse =
        stretch > kHaulingFrom ? LooseMass(world) * kHaulAcceleration * seconds : SIMD_INFINITY;

    Simulation& simulation = world.GetSimulation();
    const auto knot = [&](const Stop& end, const Stop& toward) -> LengthLimit::Knot {
        // The zero pull keeps the ground out of the row. The motion of a fixed end reaches the
        // solver through `drawnOut` instead.
        if (!end.load) return {simulation.Ground(), {0, 0, 0}, {0, 0, 0}};
        end.load->Wake();
        btRigidBody& rigid = end.load->rigid;
        // A load on a rope with more than 0.05 of slack spins freely. Dividing, rather than
        // subtracting a share, cannot reverse the spin however long the step.
        if (stretch > -kHaulingFrom) rigid.setAngularVelocity(rigid.getAngularVelocity() / (1 + kKnotDrag * seconds));
        return {end.load->rigid, ToBullet(end.point), ToBullet(Normalized(toward.point - end.point))};
    };
    // The row measures only how fast the loads shorten the rope, so they must also make up for
    // what moving anchors and pulleys draw out.
    LengthLimit& limit = _limits.emplace_back(knot(*span.front(), *span[1]), knot(*span.back(), *span[span.size() - 2]),
                                              rate + drawnOut, greatestImpulse);
    simulation.Link({&limit, span.front()->load, span.back()->load, true});
}

bool RopeCourse::Slide(const Span& span, float length) const {
    const int first = span.front()->particle;
    const int last = span.back()->particle;
    std::vector<float> along{0};
    for (size_t i = 1; i < span.size(); ++i)
        along.push_back(along.back() + Distance(span[i - 1]->point, span[i]->point));

    const int legs = static_cast<int>(span.size()) - 1;
    for (int i = 1; i < legs; ++i) {
        const float share = along[i] / std::max(along.back(), 1e-4f);
        const int nearest = first + static_cast<int>(std::lround(share * static_cast<float>(last - first)));
        // Keeps the pulleys in order with an element on each side. Between particles 0 and 20, a
        // pulley 2 along a path of 8 gets particle 5.
        span[i]->particle = std::min(std::max(nearest, span[i - 1]->particle + 1), last - (legs - i));
        span[i]->pinned = true;
        // A rope held on both sides of a pulley lies over it again, even if it had run off before.
        span[i]->bare = false;
    }
    return along.back() >= 0.995f * length * _strand->ShareBetween(first, last);
}

bool RopeCourse::HangsFromAnchor(const Stop& pulley) const {
    return std::ranges::any_of(_stops, [&](const Stop& knot) {
        const auto [first, last] = std::minmax(knot.particle, pulley.particle);
        return !knot.isPulley && knot.holds && !knot.load && _strand->IsWholeBetween(first, last);
    });
}

void RopeCourse::MoveParticles(float seconds, Vec3 gravity, float length) {
    // Rope that is still tied to something fixed stays draped over its pulleys.
    for (Stop& stop : _stops) {
        stop.pinned = stop.holds && (!stop.isPulley || (!stop.bare && HangsFromAnchor(stop)));
        // A load is read from its body, which the solver has just moved; a fixed stop finishes the
        // travel that Follow began.
        if (stop.holds) stop.point = stop.load ? stop.ScenePoint() : stop.point + stop.velocity * seconds;
    }
    std::vector<bool> taut(_stops.size());
    for (size_t first = 0; first < _stops.size(); ++first) {
        const std::vector<Span> spans = SpansFrom(first);
        if (spans.empty() || !Slide(spans.front(), length)) continue;
        // The flag speaks for the leg that starts at the stop, so the last stop of the span is
        // left out.
        for (size_t i = 0; i + 1 < spans.front().size(); ++i) taut[spans.front()[i] - _stops.data()] = true;
    }

    std::vector<RopeStrand::Pin> pins;
    for (size_t i = 0; i < _stops.size(); ++i) {
        Stop& stop = _stops[i];
        // Pins must rise strictly by particle, so of two stops on one particle the first wins. A
        // pulley that loses its pin here becomes an eye in StepStrand.
        stop.pinned = stop.pinned && (pins.empty() || pins.back().particle < stop.particle);
        if (stop.pinned) pins.push_back({stop.particle, stop.point, taut[i]});
    }
    if (!pins.empty()) pins.back().taut = false;
    StepStrand(seconds, gravity, length, pins);
    for (const Stop& stop : _stops) {
        // SetTarget reads this to tie the particle to another object where it is now.
        if (stop.attachment) stop.attachment->_particlePosition = _strand->Particles()[stop.particle];
    }
}

void RopeCourse::StepStrand(float seconds, Vec3 gravity, float length, std::span<const RopeStrand::Pin> pins) {
    std::vector<Stop*> running;
    std::vector<RopeStrand::Eye> eyes;
    for (Stop& stop : _stops) {
        if (!stop.isPulley || !stop.holds || stop.pinned || stop.bare) continue;
        running.push_back(&stop);
        eyes.push_back({stop.point, stop.particle});
    }
    _strand->Step(seconds, gravity, length, pins, eyes);
    for (size_t i = 0; i < eyes.size(); ++i) {
        // An eye that comes back without an element has lost the rope. Its pulley then stays out
        // of later steps until Slide lays the rope over it again.
        running[i]->bare = !eyes[i].element;
        if (eyes[i].element) running[i]->particle = std::clamp(*eyes[i].element, 0, _strand->ElementCount());
    }
}

std::vector<RopeStrand::Pin> RopeCourse::DrawnPins() const {
    std::vector<RopeStrand::Pin> pins;
    for (const Stop& stop : _stops) {
        // The target may have changed or gone since the step, so it is looked up anew.
        if (!stop.pinned || !stop.Object()) continue;
        pins.push_back({stop.particle, stop.Object()->DrawnMatrix() * Vec4(stop.Offset(), 1)});
    }
    return pins;
}
