#include "engine/fracture/fragment_pool.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/visual/mesh_renderer.h"

namespace {

/// Beyond this many the oldest go early, which bounds the cost of a chain of bursts.
constexpr size_t kMostFlying = 240;
/// A fragment shrinks away over its last second, so that a heap of rubble is seen to settle and go rather than pop
/// out of sight; one that lives a short while shrinks over its last third.
constexpr float kShrinkSeconds = 1.0f;
constexpr float kShrinkShare = 1.0f / 3;
constexpr float kMass = 0.2f;
constexpr float kBounce = 0.25f;
constexpr float kSpinDrag = 1;

}  // namespace

bool FragmentPool::Fragment::IsWhole() const {
    return look && !look->IsDoomed() && look->Get<MeshRenderer>() && object->Get<RigidBody>() &&
           object->Get<HullCollider>();
}

Ref<RigidBody> FragmentPool::Launch(const Shard& shard, const Pose& pose, const FractureSettings& settings) {
    if (_flying.size() >= kMostFlying) {
        const Fragment oldest = _flying.front();
        _flying.pop_front();
        Retire(oldest);
    }
    Fragment fragment = Take(settings);
    fragment.secondsLeft = settings.lifetime;
    fragment.shrinkSeconds = std::min(kShrinkSeconds, kShrinkShare * settings.lifetime);
    _flying.push_back(fragment);

    fragment.look->SetLocalScale(Vec3(1));
    fragment.look->Get<MeshRenderer>()->SetModel(shard.model);

    const Ref<SceneObject> object = fragment.object;
    object->SetLayer(settings.layer.value_or(kFragmentLayer));
    object->SetLocalScale(Vec3(1));
    object->SetWorldPose(pose);
    const Ref<HullCollider> hull = object->Get<HullCollider>();
    hull->SetPoints(shard.corners);
    hull->SetEnabled(true);
    const Ref<RigidBody> body = object->Get<RigidBody>();
    body->SetKinematic(false);
    body->Halt();
    Show(object);
    return body;
}

FragmentPool::Fragment FragmentPool::Take(const FractureSettings& settings) {
    while (!_idle.empty()) {
        const Fragment fragment = _idle.back();
        _idle.pop_back();
        if (fragment.IsWhole()) return fragment;
        Destroy(fragment.object);
    }

    const Ref<SceneObject> object = SceneObject::Create("fragment" + std::to_string(_made++));
    Hide(object);
    object->Add<RigidBody>([](RigidBody& body) {
        body.SetMass(kMass);
        body.SetSpinDrag(kSpinDrag);
    });
    object->Add<HullCollider>()->SetBounce(kBounce);
    const Ref<SceneObject> look = SceneObject::Create("Look", object);
    look->Add<MeshRenderer>();
    if (settings.prepareFragment) settings.prepareFragment(object);
    return {object, look};
}

void FragmentPool::Retire(const Fragment& fragment) {
    Hide(fragment.object);
    _idle.push_back(fragment);
}

void FragmentPool::Age(float seconds) {
    std::vector<Fragment> spent;
    for (Fragment& fragment : _flying) {
        fragment.secondsLeft -= seconds;
        if (fragment.secondsLeft <= 0) {
            spent.push_back(fragment);
        } else if (fragment.look && fragment.secondsLeft < fragment.shrinkSeconds) {
            fragment.look->SetLocalScale(Vec3(fragment.secondsLeft / fragment.shrinkSeconds));
        }
    }
    std::erase_if(_flying, [](const Fragment& fragment) { return fragment.secondsLeft <= 0; });
    // Last, since a script on a fragment may burst something else as it is hidden.
    for (const Fragment& fragment : spent) Retire(fragment);
}

void FragmentPool::Clear() {
    for (const Fragment& fragment : std::exchange(_flying, {})) Retire(fragment);
    for (const Fragment& fragment : std::exchange(_idle, {})) Destroy(fragment.object);
    _made = 0;
}
