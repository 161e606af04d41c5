#include "stages/script.h"

namespace {

/// A chock holds a fuel barrel on a shelf; taken away, the barrel rolls off beside the charge. Only with the barrel
/// there does the charge's blast throw the villain: through a broken fence to the bear, which mauls him, or, with the
/// fence still standing, high up and back down on his own side.
class Stage_F108 final : public Component {
    static constexpr float kDropSeconds = 1;
    static constexpr int kAfterDropHint = 1;
    static constexpr Vec3 kBlastOffset{0, 0, -0.25f};
    static constexpr float kHighThrow = 1000;
    static constexpr float kBeforeAttack = 1;
    static constexpr float kAttackSeconds = 1;

    Ref<RigidBody> Barrel;
    Ref<SwitchObject> Block, Fence, Box;
    float Force = 0;
    Ref<Animator> Bear;
    Ref<Enermy> Enemy;
    Vec3 ForceE;
    FIELDS(Barrel, Block, Fence, Box, Force, Bear, Enemy, ForceE)

    bool _break = false;
    bool _drop = false;

    void Enabled() override {
        ListenWhileEnabled(Block->SwitchEvent, &Stage_F108::DropBarrel);
        ListenWhileEnabled(Box->SwitchEvent, &Stage_F108::Explode);
        ListenWhileEnabled(Fence->SwitchEvent, &Stage_F108::BreakFence);
    }

    void DropBarrel(bool, Ref<SceneObject> block) {
        block->SetActive(false);
        Barrel->SetKinematic(false);
        Barrel->AddForce(-Barrel->Object()->Forward() * Force);
        After(kDropSeconds, [this] {
            _drop = true;
            HintIndicator::ShowAimByIndex(kAfterDropHint);
        });
    }

    void BreakFence() { _break = true; }

    void Explode(bool, Ref<SceneObject> box) {
        box->SetActive(false);
        SpawnBlast(box->Position() + kBlastOffset, box->Parent());
        if (!_drop) return;
        if (!_break) ForceE.y = kHighThrow;
        Throw();
        if (_break) Start(Maul());
    }

    void Throw() {
        for (const Ref<RigidBody> body : BodiesOf(Enemy)) {
            body->SetKinematic(false);
            body->AddForce(ForceE);
        }
    }

    Routine Maul() {
        co_await Seconds(kBeforeAttack);
        Bear->SetTrigger("Attack");
        SetKinematic(BodiesOf(Enemy), true);
        co_await Seconds(kAttackSeconds);
        Enemy->GameClear(true);
    }
};

REGISTER_COMPONENT(Stage_F108)

}  // namespace
