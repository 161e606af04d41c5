#include "engine/physics/collider.h"
#include "engine/tween/tween.h"

namespace {

/// Takes two platforms to the heights of their markers when it is called.
class PlatformMovement final : public Component {
public:
    void Active() {
        Tween().MoveY(_victimPlatform, _victimTarget->Position().y, 1).Linear();
        Tween().MoveY(_enemyPlatform, _enemyTarget->Position().y, 1).Linear();
    }

private:
    Ref<SceneObject> _victimPlatform;
    Ref<SceneObject> _enemyPlatform;
    Ref<SceneObject> _victimTarget;
    Ref<SceneObject> _enemyTarget;
    FIELDS(_victimPlatform, _enemyPlatform, _victimTarget, _enemyTarget)
    CALLS(Active)
};

/// Swings its parent level when it is called.
class PlatformRotation final : public Component {
public:
    void Active() { Tween().Rotate(Object()->Parent(), {0, 0, 0}, 0.25f); }

private:
    Ref<Collider> _characterCollider;
    FIELDS(_characterCollider)
    CALLS(Active)
};

REGISTER_COMPONENT(PlatformMovement)
REGISTER_COMPONENT(PlatformRotation)

}  // namespace
