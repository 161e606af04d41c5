#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace {

/// On a person's root. A pose can put his head or his legs outside his trigger, where a killing object would bounce
/// off them unnoticed. This reports such a hit as if the object had entered the trigger.
class TenderLimbs final : public Component {
public:
    void LimbStruck(Ref<Collider> killer) {
        if (killer && _layers.Has(killer->Object()->Layer())) Start(ReportUnlessFelt(killer));
    }

private:
    void FirstActive() override;
    void TriggerEnter(Ref<Collider> other) override { _felt.push_back(other); }

    void TriggerExit(Ref<Collider> other) override {
        std::erase_if(_felt, [&](Ref<Collider> felt) { return !felt || felt == other; });
    }

    Routine ReportUnlessFelt(Ref<Collider> killer) {
        // The trigger's own report may come later in this step.
        co_await NextPhysicsStep();
        const bool alive = Get<Animator>() && Get<Animator>()->IsEnabled();
        if (!alive || !IsActive(killer) || std::ranges::count(_felt, killer) > 0) co_return;
        Object()->Notify([&](Component& component) { component.TriggerEnter(killer); });
    }

    /// The layers that kill.
    LayerMask _layers;
    FIELDS(_layers)

    /// What is in the trigger, or has been reported as if it were.
    std::vector<Ref<Collider>> _felt;
};

/// Tells its person's `TenderLimbs` what hits this limb.
class LimbSensor final : public Component {
    void CollisionEnter(const Collision& hit) override {
        if (const auto person = Object()->GetInParents<TenderLimbs>()) person->LimbStruck(hit.collider);
    }
};

void TenderLimbs::FirstActive() {
    for (const Ref<SceneObject> limb : Object()->GetAllInChildren<RigidBody>()) {
        if (limb != Object() && limb->Layer() == Object()->Layer() && !limb->Get<LimbSensor>()) limb->Add<LimbSensor>();
    }
}

REGISTER_COMPONENT(TenderLimbs)

}  // namespace
