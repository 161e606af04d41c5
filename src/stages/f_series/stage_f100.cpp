#include "stages/script.h"

namespace {

/// One shot. At the start the rack tips and its spiked balls roll against their stakes; bursting the right stake
/// drops a ball on the villain, and opening the door lets him run out.
class Stage_F100 final : public Component {
    static constexpr float kLegSeconds = 0.75f;
    static constexpr float kLegLength = 3;

    Ref<TweenComponent> Spike;
    Ref<SwitchObject> S1;
    Ref<SwitchObject> S2;
    Ref<SwitchObject> S3;
    Ref<SwitchObject> Door;
    Ref<Enermy> Enemy;
    FIELDS(Spike, S1, S2, S3, Door, Enemy)

    void Enabled() override {
        SetShots(1);
        ListenWhileEnabled(S1->SwitchEvent, &Stage_F100::BreakSpike);
        ListenWhileEnabled(S3->SwitchEvent, &Stage_F100::BreakSpike);
        ListenWhileEnabled(S2->SwitchEvent, &Stage_F100::BreakSpike);
        ListenWhileEnabled(TapToStart::TapOnObj, &Stage_F100::StartGame);
        ListenWhileEnabled(Door->SwitchEvent, &Stage_F100::Escape);
    }

    void StartGame() { Spike->PlayForward(); }

    void BreakSpike(bool, Ref<SceneObject> spike) {
        // This stage has always logged these lines; they stay.
        Log::Debug("{}", spike->Name());
        Hide(spike);
        Log::Debug("THS");
        BurstOrExplode(spike);
    }

    void Escape() {
        const Ref<TweenComponent> swing = Door->Get<TweenComponent>();
        swing->PlayForward();
        After(0.5f, [this, swing] { Start(RunOut(swing)); });
    }

    /// Along the wall to the door, and out through it. A death on the way ends the run at the next corner.
    Routine RunOut(Ref<TweenComponent> swing) {
        if (!StillRunning()) co_return;
        const Ref<SceneObject> enemy = Enemy->Object();
        enemy->SetAngles({0, -90, 0});
        Enemy->RunAnimation();
        co_await Tween().LocalMoveX(enemy, enemy->LocalPosition().x - kLegLength, kLegSeconds).Linear();
        if (!StillRunning()) co_return;
        enemy->SetAngles({0, 0, 0});
        co_await Tween().LocalMoveZ(enemy, enemy->LocalPosition().z + kLegLength, kLegSeconds).Linear();
        swing->PlayBack();
        Enemy->IdleAnimation();
        Enemy->GameOverWithoutDeath();
    }

    /// A dead man's animator is off.
    bool StillRunning() const { return Enemy->AnimatorSelf()->Object()->IsShown() && Enemy->IsAlive(); }
};

REGISTER_COMPONENT(Stage_F100)

}  // namespace
