#include "blocks/props/conveyor.h"
#include "stages/script.h"

namespace {

/// Two belts carry a charge. The lever turns both to run left; the sign only moves the hint on. The charge blows up
/// when shot, and takes the villain with it if he is near enough.
class Stage_F86 final : public Component {
    static constexpr float kReach = 4;
    static constexpr int kSignHintStep = 3;

    Ref<SwitchObject> FLevel;
    Ref<SwitchObject> BoardSign;
    Ref<TweenComponent> Level;
    Ref<Conveyor> Conveyor1;
    Ref<Conveyor> Conveyor2;
    Ref<SwitchObject> Tnt;
    Ref<Enermy> Enemy;
    FIELDS(FLevel, BoardSign, Level, Conveyor1, Conveyor2, Tnt, Enemy)

    void Enabled() override {
        ListenWhileEnabled(Tnt->SwitchEvent, &Stage_F86::Explode);
        ListenWhileEnabled(FLevel->SwitchEvent, &Stage_F86::SwitchLevel);
        ListenWhileEnabled(BoardSign->SwitchEvent, &Stage_F86::BreakBoardSign);
    }

    void SwitchLevel() {
        Level->PlayForward();
        for (const Ref<Conveyor> belt : {Conveyor1, Conveyor2}) {
            belt->IsToLeft = true;
            belt->Rotate(true, false);
        }
    }

    void Explode(bool, Ref<SceneObject> charge) {
        SpawnBlast(charge->Position() + kAboveAndInFront, Object());
        charge->SetActive(false);
        if (DistanceBetween(Enemy, charge) <= kReach) Enemy->GameClear(true);
    }

    void BreakBoardSign() {
        if (Tnt) HintIndicator::ShowAimByIndex(kSignHintStep);
    }
};

/// On the charge: the first time it leaves the picture, it comes back in on the far side.
class Stage_F86_Tnt final : public Component {
    static constexpr float kHintDelay = 0.5f;
    static constexpr int kWrappedHintStep = 4;

    bool _swap = false;

    void BecameInvisible() override {
        if (!Object()->IsActive() || _swap) return;
        _swap = true;
        const Vec3 at = Object()->Position();
        Object()->SetPosition({-at.x, at.y, at.z});
        Tween().DelayedCall(kHintDelay, [] { HintIndicator::ShowAimByIndex(kWrappedHintStep); }).Keyed(this);
    }

    void Disabled() override { Tween().Kill(this); }
};

REGISTER_COMPONENT(Stage_F86)
REGISTER_COMPONENT(Stage_F86_Tnt)

}  // namespace
