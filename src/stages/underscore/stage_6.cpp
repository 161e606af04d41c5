#include "blocks/movement/path_follow.h"
#include "engine/animation/clip_player.h"
#include "stages/shared/shark_hunt.h"

namespace {

/// A shot bursts the barrel beside the villain on the quay. The blast throws him into the water; the shark leaves its
/// round, waits below, and takes him as he swims. The man has the clips "Stg_6_ManFall", "Stg_6_ManSwim" and
/// "Stg_6_ManDead", which move him.
class Stage_6 final : public SharkHunt {
    Ref<SwitchObject> BarrelSwitch;
    FIELDS(BarrelSwitch)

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

        SharkDives();
        // It reaches the spot before it waits there.
        co_await Seconds(1 + 0.4f);

        animation->Play("Stg_6_ManSwim");
        co_await Seconds(2.5f);

        SharkRises();
        co_await Seconds(1.1f);

        animation->Play("Stg_6_ManDead");
        SharkTakes();
    }
};

REGISTER_COMPONENT(Stage_6)

}  // namespace
