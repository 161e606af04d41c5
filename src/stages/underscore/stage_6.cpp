#include "blocks/movement/path_follow.h"
#include "engine/animation/clip_player.h"
#include "stages/script.h"

namespace {

/// A shot bursts the barrel beside the villain on the quay. The blast throws him into the water; the shark leaves its
/// round, waits below, and takes him as he swims.
class Stage_6 final : public Component {
    Ref<SwitchObject> BarrelSwitch;
    /// Has the clips "Stg_6_ManFall", "Stg_6_ManSwim" and "Stg_6_ManDead", which move him.
    Ref<SceneObject> Enemy;
    Ref<SceneObject> Shark;
    Ref<SceneObject> SharkMouth;
    Ref<PathFollow> SharkSwim;
    Ref<PathFollow> SharkAttack;
    Ref<SceneObject> HideSpot;
    FIELDS(BarrelSwitch, Enemy, Shark, SharkMouth, SharkSwim, SharkAttack, HideSpot)

    Ref<ClipPlayer> animation;

    void Enabled() override { ListenWhileEnabled(BarrelSwitch->SwitchEvent, &Stage_6::TriggerBarrelExplode); }

    void TriggerBarrelExplode(bool, Ref<SceneObject> go) {
        Start(Kill());
        SpawnBlast(go->Position() + kAboveAndInFront, Object());
        BurstOrExplode(go);
    }

    Routine Kill() {
        AnimatorOf(Enemy)->SetEnabled(false);
        animation = Enemy->Get<ClipPlayer>();
        animation->SetEnabled(true);
        animation->Play("Stg_6_ManFall");
        co_await Seconds(1);

        SharkSwim->Enable(false);
        const Vec3 hide = HideSpot->Position();
        Tween().Sequence().Append(Tween().LookAt(Shark, hide, 1, Shark->Up())).Join(Tween().Move(Shark, hide, 1));
        // It reaches the spot before it waits there.
        co_await Seconds(1 + 0.4f);

        animation->Play("Stg_6_ManSwim");
        co_await Seconds(2.5f);

        SharkAttack->Enable(true);
        SharkAttack->Active();
        co_await Seconds(1.1f);

        animation->Play("Stg_6_ManDead");
        Enemy->SetPosition(SharkMouth->Position());
        Enemy->SetParent(SharkMouth);
        Enemy->Get<Enermy>()->GameClear(false);
        // Limp, he would slide out of the jaws: the shark keeps him wherever it goes.
        SetKinematic(BodiesOf(Enemy), true);
    }
};

REGISTER_COMPONENT(Stage_6)

}  // namespace
