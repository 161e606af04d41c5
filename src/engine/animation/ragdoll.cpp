/*
 * Watches the hips in each physics step. When they change between held and loose, the listed
 * colliders are switched; once they are loose and the animator is off, the body is toppled and
 * `_whenLimp` is invoked. `_limp` is not cleared here, so that happens once.
 */
#include "engine/animation/ragdoll.h"

REGISTER_COMPONENT(Ragdoll)

void Ragdoll::PhysicsStep() {
    if (_loosensItself && !_limp && !IsAnimated()) {
        for (const Ref<RigidBody> limb : Limbs()) limb->SetKinematic(false);
    }
    const bool loose = _hips && !_hips->IsKinematic();
    // `_loose` starts out empty, which equals neither state, so the first step sets the colliders
    // even if nothing has changed.
    if (std::exchange(_loose, loose) != loose) {
        for (const Ref<Collider> collider : _onlyWhenLoose) {
            if (collider) collider->SetEnabled(loose);
        }
    }
    if (_limp || !loose || IsAnimated()) return;

    _limp = true;
    Topple();
    _whenLimp.Invoke();
}

bool Ragdoll::IsAnimated() const {
    const Ref<Animator> animator = Get<Animator>();
    return animator && animator->IsEnabled();
}

std::vector<Ref<RigidBody>> Ragdoll::Limbs() const {
    const Ref<SceneObject> hips = _hips;
    std::vector<Ref<RigidBody>> limbs = hips->GetAllInChildren<RigidBody>();
    // What he holds may be a body too.
    std::erase_if(limbs, [&](Ref<RigidBody> limb) { return limb->Object()->Layer() != hips->Layer(); });
    return limbs;
}

void Ragdoll::Topple() const {
    const Ref<SceneObject> hips = _hips;
    const std::vector<Ref<RigidBody>> limbs = Limbs();
    if (limbs.empty()) return;

    Vec3 centre{};
    float mass = 0;
    for (const Ref<RigidBody> limb : limbs) {
        centre += limb->CentreOfMass() * limb->Mass();
        mass += limb->Mass();
    }
    centre /= mass;

    // Someone who is lying down already only twitches.
    const float upright = std::max(hips->Up().y, 0.0f);
    const Vec3 right = hips->Right();
    // Scaled by how upright the hips are: at 0.5, a spin of 3.4 becomes 1.7.
    const Vec3 spin = -right * (_spin * upright);
    for (const Ref<RigidBody> limb : limbs) {
        const Vec3 lever = limb->CentreOfMass() - centre;
        // A limb 0.3 to the right gets 1.5 to the right at a spread of 5; one at -0.3 gets as much
        // to the left.
        const Vec3 outward = right * (glm::dot(lever, right) * _spread);
        // The cross product is the speed of a point on a rigid body turning about `centre`, so the
        // limbs start off turning as one.
        limb->AddForce(glm::cross(spin, lever) + outward + kUp * _hop, Push::VelocityChange);
        limb->AddTorque(spin, Push::VelocityChange);
    }
}
