#include "engine/particles/blast.h"

#include <algorithm>

#include "engine/physics/physics.h"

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
    const float strength = 1 - std::min(glm::length(away) / _reach, 1.0f) / 2;
    body.AddForce(Normalized(Normalized(away) + kUp * _lift) * _push * strength, Push::VelocityChange);
}

REGISTER_COMPONENT(Blast)
