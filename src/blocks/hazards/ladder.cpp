/*
 * A trigger contact kills the target, ends the tweens on its transform and splashes blood.
 */
#include "blocks/characters/enermy.h"
#include "blocks/hazards/blood.h"
#include "engine/tween/tween.h"

namespace {

/// Stops and kills a target that walks into it.
class Ladder final : public Component {
    void TriggerEnter(Ref<Collider> other) override {
        const Ref<Enermy> target = TargetOn(other);
        if (!target) return;
        target->DeadAnimation();
        Tween().Kill(TransformOf(target));
        const Vec3 feet = target->Object()->Position();
        // Only x and z come from the target; the splash is at world height 2 wherever he stands.
        SplashBlood({feet.x, 2, feet.z});
    }
};

REGISTER_COMPONENT(Ladder)

}  // namespace
