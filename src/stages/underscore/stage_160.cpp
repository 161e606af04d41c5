#include "stages/shared/fake_drop_trigger.h"
#include "stages/script.h"
#include "stages/shared/stand_in_ride.h"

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
class Stage_160 final : public Component {
    static constexpr float kSteamDelay = 0.9f;
    static constexpr float kFillSeconds = 5;
    static constexpr float kFullHeight = 0.2f;
    static constexpr float kPoisonSeconds = 3;

    Ref<SwitchObject> _pipe;
    Ref<SceneObject> _particleWater;
    Ref<SceneObject> _water;
    /// The villain: his object carries the `Enermy`, and follows the stand-in.
    Ref<ObjectMovement> _enemy;
    Ref<SwitchObject> _breakBlock1;
    Ref<SwitchObject> _breakBlock2;
    Ref<SwitchObject> _tnt;
    Ref<SceneObject> _crossbar;
    Ref<SceneObject> _tntCube;
    Ref<ParticleSystem> _yuge;
    Ref<ParticleSystem> _skullYuge;
    Ref<SceneObject> _fakePlayer;
    Ref<Stage_160_Player> Player;
    Ref<Enermy> Enemy;
    Ref<SceneObject> Water2;
    Ref<SwitchObject> Pipe2;
    Ref<SceneObject> PoisionFx;
    FIELDS(_pipe, _particleWater, _water, _enemy, _breakBlock1, _breakBlock2, _tnt, _crossbar, _tntCube, _yuge,
           _skullYuge, _fakePlayer, Player, Enemy, Water2, Pipe2, PoisionFx)

    StandInRide _ride;
    bool _isEnemyDrop = false;
    bool _isFillWater = false;
    bool _dropEnemy = false;

    void FirstActive() override {
        _ride = {_enemy->Object(), _fakePlayer};
        _ride.Measure();
    }

    void Enabled() override {
        ListenWhileEnabled(_pipe->SwitchEvent, &Stage_160::OnPipeBreak);
        ListenWhileEnabled(Pipe2->SwitchEvent, &Stage_160::OnPipeBreak2);
        ListenWhileEnabled(_breakBlock1->SwitchEvent, &Stage_160::BreakBlock_SwitchEvent);
        ListenWhileEnabled(_breakBlock2->SwitchEvent, &Stage_160::BreakBlock_SwitchEvent);
        ListenWhileEnabled(_tnt->SwitchEvent, &Stage_160::TNT_SwitchEvent);
        ListenWhileEnabled(FakeDropTrigger92::OnEnemyDrop, &Stage_160::FakeDropTrigger92_OnEnemyDrop);
    }

    void Disabled() override { Tween().Kill(this); }

    void Frame() override { _ride.Follow(); }

    void TNT_SwitchEvent(bool, Ref<SceneObject> charge) {
        _dropEnemy = true;
        Hide(charge);
        SpawnHarmlessBlast(charge->Position(), Object()->Parent());
        _ride.LetGo();
        BurstOrExplode(_crossbar);
        BurstOrExplode(_tntCube);
    }

    /// Either block lets the stand-in go, but only the second block's own handler is taken away.
    void BreakBlock_SwitchEvent() {
        // A charge that has gone off has let it go already.
        if (_dropEnemy) {
            _ride.following = true;
        } else {
            _ride.LetGo();
        }
        // A shot bursts the block it flips, so the second may be gone by now.
        if (_breakBlock2) _breakBlock2->SwitchEvent.Remove(this, &Stage_160::BreakBlock_SwitchEvent);
        _dropEnemy = true;
    }

    void FakeDropTrigger92_OnEnemyDrop(bool isLeft) {
        if (isLeft) return;
        _isEnemyDrop = true;
        if (_isFillWater) Target()->GameClear(false);
    }

    void OnPipeBreak() {
        Show(_particleWater);
        Tween().Sequence().Keyed(Object()).Interval(kSteamDelay).Call([this] {
            _yuge->Play();
            _skullYuge->Play();
            ActiveWater();
        });
    }

    void ActiveWater() {
        Tween().Kill(Object());
        Tween().Kill(TransformOf(_water));
        Tween().ScaleY(_water, kFullHeight, kFillSeconds).Linear().OnComplete([this] {
            _isFillWater = true;
            if (_isEnemyDrop) Target()->GameClear(false);
            Hide(_particleWater);
            Player->ManualDead();
        });
    }

    void OnPipeBreak2() {
        Show(Water2);
        if (!_dropEnemy) Show(PoisionFx);
        Tween().Sequence().Keyed(Object()).Interval(kPoisonSeconds).Call([this] {
            if (!_dropEnemy) Enemy->GameClear(false);
        });
    }

    Ref<Enermy> Target() const { return _enemy->Get<Enermy>(); }
};

REGISTER_COMPONENT(Stage_160_Player)
REGISTER_COMPONENT(Stage_160)

}  // namespace
