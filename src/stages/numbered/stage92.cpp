#include "stages/script.h"
#include "stages/shared/fake_drop_trigger.h"
#include "stages/shared/stand_in_ride.h"

namespace {

/// The villain rides a stand-in body, which a block or the charge lets fall. The pipe poisons the water, and he dies
/// once both have happened: the water has turned, and he has landed in a zone other than the left one.
class Stage92 final : public Component {
    static constexpr float kSteamDelay = 0.9f;
    static constexpr float kTurnSeconds = 5;
    static constexpr float kTurnedHeight = 0.2f;

    Ref<SwitchObject> _pipe;
    /// What runs from the pipe until the water has turned.
    Ref<SceneObject> _particleWater;
    /// Scaled in y as the water turns.
    Ref<SceneObject> _water;
    Ref<SceneObject> _topWater;
    /// The villain: his object carries the `Enermy`, and follows the stand-in.
    Ref<ObjectMovement> _enemy;
    Ref<SwitchObject> _breakBlock1;
    Ref<SwitchObject> _breakBlock2;
    Ref<SwitchObject> _tnt;
    Ref<SceneObject> _crossbar;
    Ref<SceneObject> _tntCube;
    Ref<ParticleSystem> _yuge;
    Ref<ParticleSystem> _skullYuge;
    /// Kinematic until it is let go.
    Ref<SceneObject> _fakePlayer;
    FIELDS(_pipe, _particleWater, _water, _topWater, _enemy, _breakBlock1, _breakBlock2, _tnt, _crossbar, _tntCube,
           _yuge, _skullYuge, _fakePlayer)

    StandInRide _ride;
    bool _isEnemyDrop = false;
    bool _isFillWater = false;

    void FirstActive() override {
        _ride = {_enemy->Object(), _fakePlayer};
        _ride.Measure();
    }

    void Enabled() override {
        ListenWhileEnabled(_pipe->SwitchEvent, &Stage92::OnPipeBreak);
        ListenWhileEnabled(_breakBlock1->SwitchEvent, &Stage92::BreakBlock_SwitchEvent);
        ListenWhileEnabled(_breakBlock2->SwitchEvent, &Stage92::BreakBlock_SwitchEvent);
        ListenWhileEnabled(_tnt->SwitchEvent, &Stage92::TNT_SwitchEvent);
        ListenWhileEnabled(FakeDropTrigger92::OnEnemyDrop, &Stage92::FakeDropTrigger92_OnEnemyDrop);
    }

    void Disabled() override { Tween().Kill(this); }

    void Frame() override { _ride.Follow(); }

    void ReleaseFake() { _ride.LetGo(); }

    /// Either block lets the stand-in go, but only the second block's own handler is taken away.
    void BreakBlock_SwitchEvent() {
        ReleaseFake();
        // A shot bursts the block it flips, so the second may be gone by now.
        if (_breakBlock2) _breakBlock2->SwitchEvent.Remove(this, &Stage92::BreakBlock_SwitchEvent);
    }

    void TNT_SwitchEvent(bool, Ref<SceneObject> charge) {
        Hide(charge);
        SpawnHarmlessBlast(charge->Position(), Object()->Parent());
        ReleaseFake();
        BurstOrExplode(_crossbar);
        BurstOrExplode(_tntCube);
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
        Tween().ScaleY(_water, kTurnedHeight, kTurnSeconds).Linear().OnComplete([this] {
            _isFillWater = true;
            if (_isEnemyDrop) Target()->GameClear(false);
            Hide(_particleWater);
        });
    }

    void FakeDropTrigger92_OnEnemyDrop(bool isLeft) {
        if (!isLeft) _isEnemyDrop = true;
        if (_isFillWater && _isEnemyDrop) Target()->GameClear(false);
    }

    Ref<Enermy> Target() const { return _enemy->Get<Enermy>(); }
};

REGISTER_COMPONENT(Stage92)

}  // namespace
