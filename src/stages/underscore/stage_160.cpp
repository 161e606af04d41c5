#include "stages/shared/water_pipe_drop.h"

namespace {

/// The friend in the tank. Drowned, he goes limp, and the stage is lost a second later: sooner than the villain's
/// death in the same water could win it.
class Stage_160_Player final : public Enermy {
    static constexpr float kDrownedDelay = 1;

public:
    void ManualDead() {
        GoLimp();
        LoseAfter(this, kDrownedDelay);
    }
};

/// The villain rides a crate that two blocks or the charge let go, and it runs off into the tank where the friend is
/// shut in. One pipe fills the tank, which drowns the friend; the other pours poison on the villain, which kills him
/// three seconds later, unless his crate has started to move by then.
class Stage_160 final : public WaterPipeDrop {
    static constexpr float kPoisonSeconds = 3;

    Ref<Stage_160_Player> Player;
    Ref<Enermy> Enemy;
    Ref<SceneObject> Water2;
    Ref<SwitchObject> Pipe2;
    Ref<SceneObject> PoisionFx;
    FIELDS(Player, Enemy, Water2, Pipe2, PoisionFx)

    void Enabled() override {
        WaterPipeDrop::Enabled();
        ListenWhileEnabled(Pipe2->SwitchEvent, &Stage_160::OnPipeBreak2);
    }

    /// A charge that has gone off has let it go already.
    void ReleaseByBlock() override {
        if (_dropEnemy) {
            _ride.following = true;
        } else {
            _ride.LetGo();
        }
    }

    void FakeDropTrigger92_OnEnemyDrop(bool isLeft) override {
        if (isLeft) return;
        _isEnemyDrop = true;
        if (_isFillWater) Target()->GameClear(false);
    }

    void WaterFilled() override { Player->ManualDead(); }

    void OnPipeBreak2() {
        Show(Water2);
        if (!_dropEnemy) Show(PoisionFx);
        Tween()
            .DelayedCall(kPoisonSeconds,
                         [this] {
                             if (!_dropEnemy) Enemy->GameClear(false);
                         })
            .Keyed(Object());
    }
};

REGISTER_COMPONENT(Stage_160_Player)
REGISTER_COMPONENT(Stage_160)

}  // namespace
