#include "engine/physics/simulation/pair.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

/// Shapes this near count as touching.
constexpr float kTouch = 0.01f;
/// An edge or a curve is met only by what would cut this deep into it, so nothing trips on the seams of a floor.
constexpr float kLeastCut = 0.012f;
/// Slower landings do not bounce, so that bodies come to rest.
constexpr float kLeastBounceSpeed = 1;
/// The share of its load that holds a rolling body back.
constexpr float kRollingResistance = 0.02f;

/// How far the point of a shape that is at `point` after `share` of the step moves in the whole step.
btVector3 ShiftAt(const Travel& travel, const btVector3& point, float share) {
    return travel.shift + travel.turn.cross(point - travel.from.getOrigin() - travel.shift * share);
}

btRigidBody& RigidOf(const btCollisionObject* object) {
    return *btRigidBody::upcast(const_cast<btCollisionObject*>(object));
}

/// The speed along `direction` that a unit impulse gives the point, frozen axes considered.
float Mobility(const btRigidBody& body, const btVector3& point, const btVector3& direction) {
    const btVector3 arm = (point - body.getCenterOfMassPosition()).cross(direction) * body.getAngularFactor();
    return body.getInvMass() * direction.dot(direction * body.getLinearFactor()) +
           arm.dot(body.getInvInertiaTensorWorld() * arm);
}

}  // namespace

Pair::Pair(SimShape& first, SimShape& second, Kind kind)
    : a(first),
      b(second),
      kind(kind),
      manifold(nullptr, nullptr, 0, kContactMargin, BT_LARGE_FLOAT),
      _layerA(first.layer),
      _layerB(second.layer) {}

bool Pair::Continues(Kind now) const {
    // A zone that turns deadly must be felt by whoever already stands in it.
    return now == kind && (kind != Kind::Trigger || (a.layer == _layerA && b.layer == _layerB));
}

bool Pair::BornInside() const {
    return kind == Kind::Debris && !Met().body && Debris().jumped && MiddleDepth() < -kContactMargin;
}

bool Pair::Engulfed() const {
    return kind == Kind::Debris && !Met().body && !Met().travel.IsStill() && MiddleDepth() < -kContactMargin;
}

float Pair::MiddleDepth() const {
    static const Convex middle = Convex::Sphere(0);
    const btTransform at(btMatrix3x3::getIdentity(), Debris().body->rigid.getCenterOfMassPosition());
    return GapBetween({middle, at}, {*Met().convex, Met().travel.from}).distance;
}

Patch Pair::FindPatch() const {
    const Placed startA{*a.convex, a.travel.from};
    const Placed startB{*b.convex, b.travel.from};
    const Gap gap = GapBetween(startA, startB);
    const float turning = a.convex->SweptByTurn(startA.pose.getBasis(), a.travel.turn) +
                          b.convex->SweptByTurn(startB.pose.getBasis(), b.travel.turn);
    const float reach = kContactMargin + std::max(0.0f, (b.travel.shift - a.travel.shift).dot(gap.normal)) + turning;
    if (gap.distance > reach) return {};

    // Nobody minds debris that brushes against thin air, so it is spared the sweep.
    if (gap.distance <= kContactMargin || kind == Kind::Debris) {
        const Patch patch = PatchAround(startA, startB, gap, reach);
        if (patch.onFace || touching || kind == Kind::Debris || gap.distance <= -kLeastCut) return patch;
    }

    const std::optional<Meeting> meeting = FirstMeeting(*a.convex, a.travel, *b.convex, b.travel, gap, -kLeastCut);
    if (!meeting) return {};
    const float share = meeting->share;
    Patch patch = PatchAround({*a.convex, a.travel.At(share)}, {*b.convex, b.travel.At(share)}, meeting->gap, reach);
    // Taken back to the start of the step, each point lets the shapes close until they just touch.
    for (int i = 0; i < patch.count; ++i) {
        Gap& ahead = patch.gaps[i];
        const btVector3 closing = ShiftAt(b.travel, ahead.onB, share) - ShiftAt(a.travel, ahead.onA, share);
        ahead.distance += closing.dot(ahead.normal) * share;
        ahead.onA -= a.travel.shift * share;
        ahead.onB -= b.travel.shift * share;
    }
    return patch;
}

void Pair::Keep(const Patch& patch) {
    struct Load {
        btVector3 onA;
        btVector3 onB;
        float impulse;
    };
    std::array<Load, Patch::kCapacity> loads;
    auto loadsEnd = loads.begin();
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& old = manifold.getContactPoint(i);
        *loadsEnd++ = {old.m_localPointA, old.m_localPointB, old.m_appliedImpulse};
    }

    manifold.setNumContacts(patch.count);
    for (int i = 0; i < patch.count; ++i) {
        const Gap& gap = patch.gaps[i];
        btManifoldPoint& contact = manifold.getContactPoint(i);
        contact = {a.travel.from.invXform(gap.onA), b.travel.from.invXform(gap.onB), gap.normal, gap.distance};
        contact.m_positionWorldOnA = gap.onA;
        contact.m_positionWorldOnB = gap.onB;
        contact.m_combinedFriction = std::sqrt(a.friction * b.friction);

        // Starting from the load that the nearest point bore in the last step is what keeps a stack steady.
        const auto nearest = std::ranges::min_element(loads.begin(), loadsEnd, {}, [&](const Load& load) {
            return std::min(load.onA.distance2(contact.m_localPointA), load.onB.distance2(contact.m_localPointB));
        });
        if (nearest == loadsEnd) continue;
        contact.m_appliedImpulse = nearest->impulse;
        *nearest = *--loadsEnd;
    }
}

void Pair::FindContacts(float seconds) {
    const bool fresh = std::exchange(_fresh, false);
    if (!fresh && !a.changed && !b.changed) return;
    if (fresh) _inside = BornInside();
    _inside = _inside || Engulfed();
    if (_inside) {
        _inside = MiddleDepth() < 0 && GapBetween({*a.convex, a.travel.from}, {*b.convex, b.travel.from}).distance <= 0;
        if (_inside) {
            Keep({});
            touching = false;
            return;
        }
    }
    const Patch patch = FindPatch();
    Keep(patch);
    if (patch.count == 0) {
        touching = false;
        return;
    }
    const Gap& deepest =
        *std::ranges::min_element(patch.gaps.begin(), patch.gaps.begin() + patch.count, {}, &Gap::distance);
    touching = deepest.distance <= (touching ? kContactMargin : kTouch);
    // The shapes may still be apart, and will meet nearer to the slower one.
    point = a.travel.shift.length2() < b.travel.shift.length2() ? deepest.onA : deepest.onB;
    normal = deepest.normal;
    relativeVelocity = (ShiftAt(a.travel, deepest.onA, 0) - ShiftAt(b.travel, deepest.onB, 0)) / seconds;
}

void Pair::Settle() {
    float load = 0;
    btVector3 weighted(0, 0, 0);
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& contact = manifold.getContactPoint(i);
        load += contact.m_appliedImpulse;
        weighted += contact.m_appliedImpulse * (contact.m_positionWorldOnA + contact.m_positionWorldOnB) / 2;
    }
    if (load <= SIMD_EPSILON) return;
    touching = true;
    Bounce(weighted / load);
    ResistRolling(a, load);
    ResistRolling(b, load);
}

// The solver's own bounce would set in at the speculative point, short of the surface.
void Pair::Bounce(const btVector3& at) {
    const float bounce = std::max(a.bounce, b.bounce);
    const float landingSpeed = -relativeVelocity.dot(normal);
    if (bounce <= 0 || landingSpeed < kLeastBounceSpeed) return;

    btRigidBody& rigidA = RigidOf(manifold.getBody0());
    btRigidBody& rigidB = RigidOf(manifold.getBody1());
    const btVector3 armA = at - rigidA.getCenterOfMassPosition();
    const btVector3 armB = at - rigidB.getCenterOfMassPosition();
    const float parting = (rigidA.getVelocityInLocalPoint(armA) - rigidB.getVelocityInLocalPoint(armB)).dot(normal);
    const float mobility = Mobility(rigidA, at, normal) + Mobility(rigidB, at, normal);
    const float lacking = bounce * landingSpeed - parting;
    if (lacking <= 0 || mobility < SIMD_EPSILON) return;
    rigidA.applyImpulse(normal * (lacking / mobility), armA);
    rigidB.applyImpulse(normal * (-lacking / mobility), armB);
    for (int i = 0; i < manifold.getNumContacts(); ++i) manifold.getContactPoint(i).m_appliedImpulse = 0;
}

void Pair::ResistRolling(const SimShape& shape, float load) const {
    if (!Moves(shape) || shape.convex->RollingRadius() == 0) return;
    btRigidBody& rigid = shape.body->rigid;
    const btVector3 spin = rigid.getAngularVelocity();
    const float rate = spin.length();
    if (rate < SIMD_EPSILON) return;
    const float slowing =
        kRollingResistance * shape.convex->RollingRadius() * load * rigid.computeAngularImpulseDenominator(spin / rate);
    rigid.setAngularVelocity(spin * std::max(0.0f, 1 - slowing / rate));
}

void Pair::FindOverlap(float farthestSweep) {
    if (!std::exchange(_fresh, false) && !a.changed && !b.changed) return;
    const Placed nowA{*a.convex, a.pose};
    const Placed nowB{*b.convex, b.pose};
    const auto describe = [this](const Gap& gap) {
        point = gap.onB;
        normal = gap.normal;
    };

    touching = AreWithin(nowA, nowB, wasTouching ? 2 * kTouch : kTouch);
    if (touching && !wasTouching && kind == Kind::Graze) describe(GapBetween(nowA, nowB));
    if (touching || wasTouching || a.jumped || b.jumped) return;

    const Travel travelA = Travel::Between(a.lastPose, a.pose);
    const Travel travelB = Travel::Between(b.lastPose, b.pose);
    if (std::max(travelA.shift.length(), travelB.shift.length()) > farthestSweep) return;
    const Gap start = GapBetween({*a.convex, a.lastPose}, {*b.convex, b.lastPose});
    if (start.distance <= kTouch) return;
    if (const auto meeting = FirstMeeting(*a.convex, travelA, *b.convex, travelB, start, 0)) {
        touching = true;
        describe(meeting->gap);
    }
}
