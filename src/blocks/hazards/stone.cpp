#include "blocks/characters/enermy.h"
#include "blocks/hazards/hurt_object.h"
#include "engine/fracture/fracture.h"

namespace {

/// A rolling stone, deadly until it has hit its wall.
class Stone final : public Component {
    Ref<SceneObject> _wall;
    Ref<Enermy> _enemy;
    FIELDS(_wall)
    /// Kept for the templates that give it; any target is struck.
    OPTIONAL_FIELDS(_enemy)

    bool _hasTouchedWall = false;

    void FirstActive() override { Fracture::Settings().fragmentCount = 80; }

    void CollisionEnter(const Collision& hit) override {
        if (hit.object != _wall) return;
        _hasTouchedWall = true;
        Get<RigidBody>()->SetDrag(20);
        DestroyComponent(Get<HurtObject>());
    }

    void TriggerEnter(Ref<Collider> other) override {
        const Ref<Enermy> target = TargetOn(other);
        if (target && !_hasTouchedWall) target->DeadAnimation();
    }
};

REGISTER_COMPONENT(Stone)

}  // namespace
