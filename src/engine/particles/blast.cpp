/*
 * Throws nearby bodies outward on the physics steps before `_age` reaches `_seconds`, then turns
 * the object's colliders off. `_thrown` keeps a body from being thrown twice, and `_spent` lets
 * Enabled undo the switching off, so that each showing runs the whole course anew.
 */
#include "engine/particles/blast.h"

#include <algorithm>

#include "engine/physics/physics.h"

namespace {

/// Radians a second of spin for each unit a second of throw.
constexpr float kTumble = 0.45f;

}  // namespace

void Blast::Enabled() {
    _age = 0;
    _thrown.clear();
    for (const Ref<Collider> collider : std::exchange(_spent, {})) {
        if (collider) collider->SetEnabled(true);
    }
}

void Blast::PhysicsStep() {
    if (_age >= _seconds) return;

    if (_push > 0 && IsArmed()) {
        for (const Ref<RigidBody> body : Physics::BodiesWithin(Object()->Position(), _reach, _throws)) {
            // A kinematic body is skipped without being recorded, so it is still thrown if a later
            // step finds it dynamic.
            if (body->IsKinematic() || std::ranges::find(_thrown, body) != _thrown.end()) continue;
            _thrown.push_back(body);
            Throw(*body);
        }
    }

    _age += Time::Delta();
    if (_age < _seconds) return;
    for (const Ref<Collider> collider : Object()->GetAll<Collider>()) {
        if (collider->IsEnabled()) _spent.push_back(collider);
        collider->SetEnabled(false);
    }
}

bool Blast::IsArmed() const {
    const std::vector<Ref<Collider>> colliders = Object()->GetAll<Collider>();
    if (colliders.empty()) return true;
    return !_harmlessOn.Has(Object()->Layer()) &&
           std::ranges::any_of(colliders, [](Ref<Collider> one) { return one->IsEnabled(); });
}

void Blast::Throw(RigidBody& body) const {
    const Vec3 away = body.CentreOfMass() - Object()->Position();
    // With a push of 10 and a reach of 4, a body 2 away gets 10 * (1 - 0.5 / 2) = 7.5. The cap
    // keeps the factor at a half for a body whose centre lies beyond the reach.
    const float speed = _push * (1 - std::min(glm::length(away) / _reach, 1.0f) / 2);
    const Vec3 outward = Normalized({away.x, 0, away.z});
    // What is higher up goes faster, so that the limbs of a ragdoll share one tumble.
    const float tumble = speed * kTumble;
    const Vec3 toppling = outward * tumble * std::clamp(away.y, -1.0f, 1.5f);
    body.AddForce(Normalized(Normalized(away) + kUp * _lift) * speed + toppling, Push::VelocityChange);
    body.AddTorque(glm::cross(kUp, outward) * tumble, Push::VelocityChange);
}

REGISTER_COMPONENT(Blast)
