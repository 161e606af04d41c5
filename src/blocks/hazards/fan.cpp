#include "blocks/characters/enermy.h"
#include "blocks/hazards/blood.h"

namespace {

/// Spins its wings, and kills a target that touches it.
class Fan final : public Component {
    Ref<SceneObject> wings;
    /// Degrees a second, about the world's up.
    float speed = 480;
    FIELDS(speed)
    OPTIONAL_FIELDS(wings)

    void Frame() override {
        if (!wings) return;
        const ContinuousMotion sweeping;
        wings->SetRotation(glm::normalize(AboutAxis(kUp, speed * Time::Delta()) * wings->Rotation()));
    }

    void TriggerEnter(Ref<Collider> other) override {
        const Ref<Enermy> target = TargetOn(other);
        if (!target) return;
        target->DeadAnimation();
        SpillBloodBesideHip(target);
    }
};

REGISTER_COMPONENT(Fan)

}  // namespace
