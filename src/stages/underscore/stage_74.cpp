#include "stages/script.h"

namespace {

/// What falls or flies at the villain: the first villain's body that it strikes bleeds and dies.
class Stage_74_HurtObject final : public Component {
    void CollisionEnter(const Collision& hit) override {
        if (!hit.object || hit.object->Layer() != Layers::ENERMY) return;
        const Ref<Enermy> victim = hit.object->GetInParents<Enermy>();
        if (!victim || victim->BloodNumber-- <= 0) return;
        SpillBlood(hit.object);
        victim->GameClear(false);
    }
};

/// A block holds a barrel on a ledge, and a snowman holds a heavy snowball. A shot at the block pushes the barrel off;
/// one at the snowman throws the ball. A shot at the board only moves the hint on.
class Stage_74 final : public Component {
    Ref<RigidBody> Barrel;
    /// Hidden until it is thrown.
    Ref<RigidBody> Ball;
    Ref<SwitchObject> Block;
    Ref<SwitchObject> Snowman;
    Ref<SwitchObject> Board;
    float Force = 0;
    float ForceBall = 0;
    FIELDS(Barrel, Ball, Block, Snowman, Board, Force, ForceBall)

    void Enabled() override {
        ListenWhileEnabled(Block->SwitchEvent, &Stage_74::DropBarrel);
        ListenWhileEnabled(Snowman->SwitchEvent, &Stage_74::DropBall);
        ListenWhileEnabled(Board->SwitchEvent, &Stage_74::BoardBroke);
    }

    void BoardBroke() { HintIndicator::ShowAimByIndex(1); }

    void DropBarrel() {
        Barrel->SetKinematic(false);
        Barrel->AddForce(-Barrel->Object()->Forward() * Force);
        HintIndicator::ShowAimByIndex(2);
    }

    void DropBall() {
        Tween().DelayedCall(0.1f, [this] {
            Ball->Object()->SetActive(true);
            Ball->AddForce(-Ball->Object()->Forward() * ForceBall);
        });
    }
};

REGISTER_COMPONENT(Stage_74_HurtObject)
REGISTER_COMPONENT(Stage_74)

}  // namespace
