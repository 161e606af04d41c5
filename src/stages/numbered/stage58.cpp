#include "blocks/effects/particle_stop_handle.h"
#include "stages/script.h"

namespace {

/// A waiter paces between the kitchen and the table, and in the end serves the target. Poison poured behind his back
/// gets into the dish; if he sees it he drops the tray, and a target who has dined in peace walks out.
class Stage58 final : public Component {
    enum class Case { Untouched = 1, Poisoned = 2, Noticed = 3 };
    enum WaiterPose { Walk, Stand, PickUp, Carry };
    enum TargetPose { Eat = 1, Leave = 2 };

    // Up to the pick-up, odd steps lead towards the pot and even ones away from it.
    static constexpr int kPickUpStep = 5;
    static constexpr int kServeStep = 6;
    /// Beyond every leg, which ends the route.
    static constexpr int kStopped = 100;

    Ref<ObjectMovement> _waiter;
    Ref<Enermy> _enemy;
    Ref<ObjectMovement> _enemyMove;
    List<Ref<SceneObject>, 1> _listPath;
    /// Replaces a leg away from the pot once the waiter has noticed.
    Ref<SceneObject> _failPath;
    List<float, 1> _listSpeed;
    List<float> _listDelay;
    Ref<SceneObject> _dish;
    Ref<SceneObject> _dishWaiterPos;
    Ref<SceneObject> _dishTablePos;
    Ref<SwitchObject> _potCube;
    Ref<ParticleStopHandle> _poisonParticle;
    Ref<RigidBody> _foodTray;
    Ref<SceneObject> _dangerousMark;
    Ref<ParticleSystem> _poisoningEff;
    /// Steam, plain and poisoned.
    Ref<ParticleSystem> _yugeEff;
    Ref<ParticleSystem> _poisonYugeEff;
    /// The end of the pour decides nothing.
    bool isShootBin = false;
    FIELDS(_waiter, _enemy, _enemyMove, _listPath, _failPath, _listSpeed, _listDelay, _dish, _dishWaiterPos,
           _dishTablePos, _potCube, _poisonParticle, _foodTray, _dangerousMark, _poisoningEff, _yugeEff, _poisonYugeEff,
           isShootBin)

    Case _case = Case::Untouched;
    int _step = 0;
    /// Arrivals so far.
    int _stepTemp = 0;

    void Enabled() override {
        ListenWhileEnabled(_waiter->MoveDone, &Stage58::Waiter_MoveDone);
        ListenWhileEnabled(_poisonParticle->OnParticleStop, &Stage58::PoisonParticle_OnParticleStop);
        ListenWhileEnabled(_enemyMove->MoveDone, &Stage58::Enemy_MoveDone);
        ListenWhileEnabled(_potCube->SwitchEvent, &Stage58::PotCube_SwitchEvent);
        ListenWhileEnabled(TapToStart::TapOnObj, &Stage58::StartStage);
    }

    bool IsOnRoute() const { return _step < std::ssize(_listPath); }
    bool IsFacingPot() const { return _step <= kPickUpStep && _step % 2 == 1; }

    void StartStage() {
        // A line that this stage has always logged; it stays.
        Log::Debug("tap start");
        StrikePose(_waiter, Walk);
        SendAlong(_waiter, _listPath.at(0), _listSpeed.at(0));
    }

    void Waiter_MoveDone() {
        if (!IsOnRoute()) return;
        ++_stepTemp;
        Arrive();
    }

    void Arrive() {
        if (_step == kPickUpStep || (IsFacingPot() && _case != Case::Untouched)) {
            PickUpDish();
            _step = kPickUpStep;
        } else if (_step <= kServeStep + 1) {
            StrikePose(_waiter, Stand);
            if (_step == kServeStep) Serve();
        }
        if (!IsOnRoute()) return;
        Tween().DelayedCall(_listDelay.at(_step), [this] { ChangePathCourotine(); }).Keyed(this);
    }

    void ChangePathCourotine() {
        ++_step;
        if (!IsOnRoute()) return;
        const bool leavesPot = _step <= kServeStep && _step % 2 == 0;
        if (leavesPot) {
            StrikePose(_waiter, _step == kServeStep || _case != Case::Untouched ? Carry : Walk);
        } else if (_step <= kServeStep + 2) {
            StrikePose(_waiter, Walk);
        }
        SendAlong(_waiter, leavesPot && _case == Case::Noticed ? _failPath : _listPath[_step], _listSpeed.at(_step));
    }

    void PickUpDish() {
        Invoke(this, 0.3f, [this] { PlaceDish(_dishWaiterPos, _waiter); });
        StrikePose(_waiter, PickUp);
    }

    void PlaceDish(Ref<SceneObject> spot, Ref<SceneObject> holder) {
        _dish->SetPosition(spot->Position());
        _dish->SetParent(holder);
    }

    void Serve() {
        if (_case == Case::Noticed) {
            _foodTray->SetKinematic(false);
            LoseAfter(this, 1);
        } else {
            PlaceDish(_dishTablePos, _dishTablePos);
            StrikePose(_enemy, Eat);
        }
        Start(CheckCaseCourotine());
    }

    Routine CheckCaseCourotine() {
        switch (_case) {
            case Case::Poisoned:
                co_await Seconds(3);
                _poisoningEff->Play();
                co_await Seconds(4);
                _enemy->GameClear(false);
                break;
            case Case::Noticed: _step = kStopped; break;
            case Case::Untouched:
                co_await Seconds(4);
                StrikePose(_enemy, Leave);
                _enemyMove->MovePathManual();
                break;
        }
    }

    void Enemy_MoveDone() { Lose(); }

    void PotCube_SwitchEvent() {
        _poisonParticle->PlayParticle();
        if (_step > kPickUpStep) return;
        _yugeEff->Play();
        _poisonYugeEff->Play();
        if (!IsFacingPot()) return;
        Notice();
        Tween().Scale(_dangerousMark, Vec3{1.4f, 1.3f, 1.3f}, 0.2f).Linear().OnComplete([this] {
            Tween().Scale(_dangerousMark, Vec3{1.1f, 1, 1}, 0.1f).Linear();
        });
    }

    void PoisonParticle_OnParticleStop() {
        if (isShootBin || _step > kPickUpStep) return;
        if (!IsFacingPot()) {
            _case = Case::Poisoned;
            return;
        }
        Notice();
        Show(_dangerousMark);
        _dangerousMark->SetLocalScale({});
        Tween().Scale(_dangerousMark, 0.1f, 0.2f).Linear();
    }

    void Notice() {
        _case = Case::Noticed;
        Tween().Pause(_waiter);
        Tween().Pause(this);
        StrikePose(_waiter, Stand);
        Start(ResumGuestState());
    }

    Routine ResumGuestState() {
        co_await Seconds(2);
        Tween().Resume(_waiter);
        StrikePose(_waiter, Walk);
        Tween().Scale(_dangerousMark, 0.0f, 0.2f).Linear();
        const bool wasPausing = _step < _stepTemp;
        if (wasPausing) {
            Tween().Kill(this);
            Arrive();
        } else {
            // After the jump to the pick-up the count lags behind, and a pause may be waiting all the same.
            Tween().Resume(this);
        }
    }
};

/// What the waiter's warning mark draws. The two ways of noticing pop the mark up to very different scales; this
/// reaches full size at the smaller and grows no further, and faces the camera however he turns.
class Stage58MarkFace final : public Component {
    static constexpr float kFullAt = 0.1f;

    void LateFrame() override {
        Object()->SetLocalScale(1.0f / glm::max(Object()->Parent()->LocalScale(), Vec3(kFullAt)));
        Object()->SetLocalAngles({0, -Object()->Parent()->Parent()->Angles().y, 0});
    }
};

REGISTER_COMPONENT(Stage58)
REGISTER_COMPONENT(Stage58MarkFace)

}  // namespace
