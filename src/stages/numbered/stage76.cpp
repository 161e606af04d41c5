#include "blocks/effects/particle_stop_handle.h"
#include "engine/visual/mesh_renderer.h"
#include "stages/script.h"
#include "stages/shared/leg_walker.h"

namespace {

constexpr Vec3 kDoorOpen{0, 100, 0};
constexpr float kDoorSeconds = 0.2f;
constexpr float kDoorStaysOpen = 1;
constexpr Color kFree{0, 0, 1, 1};
constexpr Color kTaken{1, 0, 0, 1};

/// Swings a door open and, a second later, shut again, with a call at each end.
void SwingDoor(Component& owner, Ref<SceneObject> door, std::function<void()> opened, std::function<void()> closed) {
    owner.Tween()
        .Sequence()
        .Append(owner.Tween().Rotate(door, kDoorOpen, kDoorSeconds))
        .Call(std::move(opened))
        .Interval(kDoorStaysOpen)
        .Append(owner.Tween().Rotate(door, {}, kDoorSeconds))
        .Call(std::move(closed));
}

void ShowSign(Ref<MeshRenderer> sign, bool free) {
    if (sign) sign->SetTint(free ? kFree : kTaken);
}

class Enemy76;

/// A diner who goes to the toilet: to the door, in when it is free or else waits there, a while inside, and off.
/// The stage script sends the two guests in turn.
class Guest76 final : public LegWalker {
public:
    static inline Event<Ref<Guest76>> OnComplete;
    /// False when a guest takes the toilet, true when it leaves it.
    static inline Event<bool> OnToiletEmpty;

    void ResetAndStartMove() {
        _step = 0;
        Object()->SetLocalAngles({0, -90, 0});
        Object()->SetLocalPosition(_startpos->LocalPosition());
        StartLeg(0);
    }

    bool IsEmpty() const { return _step > 0 ? _isEmpty : _orderCheck->Position().x <= Object()->Position().x; }

private:
    Ref<SceneObject> _startpos;
    Ref<SceneObject> _wcDoor;
    Ref<MeshRenderer> _sign;
    Ref<SceneObject> _orderCheck;
    bool _isWaiting = false;
    bool _isEmpty = true;
    FIELDS(_startpos, _wcDoor, _sign, _orderCheck, _isWaiting, _isEmpty)
    CALLS(ResetAndStartMove)

    void Enabled() override;

    void MovementComp_MoveDone() override {
        StrikePose(Object(), 2);
        if (IsOnLastLeg()) {
            OnComplete(Ref<Guest76>(Id()));
            return;
        }
        if (_step == 0) {
            if (!_isEmpty) {
                _isWaiting = true;
                return;
            }
            _isEmpty = false;
            OnToiletEmpty(false);
        }
        Start(UpdatePathCourotine(PauseAfterLeg()));
    }

    void Enemy76_OnToiletEmpty(bool isEmpty) {
        _isEmpty = isEmpty;
        if (_isWaiting && isEmpty) {
            // He goes in without a word, so the villain goes on believing it free.
            _isWaiting = false;
            _isEmpty = false;
            Start(UpdatePathCourotine(0));
        }
    }

    Routine UpdatePathCourotine(float delayTime) {
        co_await Seconds(delayTime);
        const int old = _step++;
        const bool leaving = IsOnLastLeg();
        if (old == 0 || leaving) {
            SwingDoor(
                *this, _wcDoor,
                [this, leaving] {
                    if (!leaving) return;
                    _isEmpty = true;
                    OnToiletEmpty(true);
                },
                [this] { ShowSign(_sign, _isEmpty); });
        }
        StartLeg(_step);
    }
};

/// The villain at his table: once poisoned he goes to the toilet. Free, he goes in, comes out and sits down again;
/// taken, he walks out through the exit, and the stage is lost.
class Enemy76 final : public LegWalker {
public:
    /// False when he takes the toilet, true when he leaves it.
    static inline Event<bool> OnToiletEmpty;
    /// Never raised.
    static inline Event<> OnComplete;

    bool IsMoving = false;

    void StartEat() { StrikePose(Object(), kEating); }

    void MoveToToilet() {
        if (_yugeEff) _yugeEff->Stop();
        if (_poisonYugeEff) _poisonYugeEff->Stop();
        StartLeg(0);
    }

private:
    static constexpr int kEating = 1;
    static constexpr int kStanding = 4;
    static constexpr Vec3 kSeat{-0.6800001f, 2.005f, -1.05f};
    static constexpr float kSeatYaw = 90;

    Ref<SceneObject> _wcDoor;
    Ref<SceneObject> _exitDoor;
    Ref<ParticleSystem> _yugeEff;
    Ref<ParticleSystem> _poisonYugeEff;
    Ref<MeshRenderer> _sign;
    bool _isToilet = false;
    bool _isEmpty = true;
    FIELDS(_wcDoor, _exitDoor, _yugeEff, _poisonYugeEff, _sign, _isToilet, _isEmpty, IsMoving)

    void Enabled() override {
        LegWalker::Enabled();
        ListenWhileEnabled(Guest76::OnToiletEmpty, &Enemy76::Guest76_OnToiletEmpty);
        ListenWhileEnabled(Enermy::Dead, &Enemy76::Enermy_Dead);
    }

    void Guest76_OnToiletEmpty(bool isEmpty) { _isEmpty = isEmpty; }

    void Enermy_Dead() { StopRoutines(); }

    void MovementComp_MoveDone() override {
        StrikePose(Object(), kStanding);
        switch (_step) {
            case 0:
                if (_isEmpty) {
                    _isEmpty = false;
                    OnToiletEmpty(false);
                } else {
                    _step = 2;  // the way out
                }
                break;
            case 2:
                IsMoving = false;
                StrikePose(Object(), kEating);
                Tween().Kill(Mover());
                Tween().Kill(TransformOf(Object()));
                SetLocalAngleY(Object(), kSeatYaw);
                Object()->SetLocalPosition(kSeat);
                return;
            case 4: Lose(); break;
            default: break;
        }
        Start(UpdatePathCourotine(PauseAfterLeg()));
    }

    Routine UpdatePathCourotine(float delayTime) {
        co_await Seconds(delayTime);
        const int old = _step++;
        if (old == 0) {
            SwingDoor(
                *this, _wcDoor, [] {},
                [this] {
                    _isEmpty = false;
                    OnToiletEmpty(false);
                    ShowSign(_sign, false);
                });
        } else if (old == 1) {
            SwingDoor(
                *this, _wcDoor, [] {},
                [this] {
                    _isEmpty = true;
                    OnToiletEmpty(true);
                    ShowSign(_sign, true);
                });
        } else if (old == 3) {
            SwingDoor(
                *this, _exitDoor, [] {}, [] {});
        }
        if (_step < static_cast<int>(_listPath.size())) StartLeg(_step);
    }
};

void Guest76::Enabled() {
    LegWalker::Enabled();
    ListenWhileEnabled(Enemy76::OnToiletEmpty, &Guest76::Enemy76_OnToiletEmpty);
}

/// A balloon that carries a poison pot across the room. Shot, it bursts and lets the pot fall.
class Balloon76 final : public Component {
public:
    static inline Event<> OnShoot;

private:
    Ref<SceneObject> _balloon;
    Ref<SceneObject> _balloonExplosive;
    Ref<RigidBody> _poisonPot;
    Ref<SwitchObject> _switchObj;
    Ref<SceneObject> _room;
    FIELDS(_balloon, _balloonExplosive, _poisonPot, _switchObj, _room)

    void Enabled() override { ListenWhileEnabled(_switchObj->SwitchEvent, &Balloon76::SwitchObj_SwitchEvent); }

    void SwitchObj_SwitchEvent() {
        _balloon->SetActive(false);
        _balloonExplosive->SetActive(true);
        _poisonPot->Object()->SetParent(_room);
        _poisonPot->SetKinematic(false);
        OnShoot();
    }
};

/// A poison pot that breaks where it lands: on the table it only spills, on the villain's tray it poisons his food.
class PoisonPot final : public Component {
public:
    static inline Event<> OnPoison;

private:
    Ref<ParticleStopHandle> _poisonParticle;
    Ref<SceneObject> _particlePos;
    Ref<ParticleSystem> _yugeEff;
    Ref<ParticleSystem> _poisonYugeEff;
    FIELDS(_poisonParticle, _particlePos, _yugeEff, _poisonYugeEff)

    void CollisionEnter(const Collision& hit) override {
        if (!hit.object) return;
        const bool tray = hit.object->Name().find("FastfoodTray") != std::string::npos;
        if (!tray && hit.object->Name().find("table") == std::string::npos) return;
        _poisonParticle->Object()->SetPosition(_particlePos->Position());
        _poisonParticle->PlayParticle();
        if (tray) {
            _yugeEff->Play();
            _poisonYugeEff->Play();
            OnPoison();
        }
        BurstOrExplode(Object());
    }
};

/// A fast-food room with one toilet. Two guests take turns at it while the villain eats; the balloons carry poison
/// pots over his table, and a poisoned meal sends him to the toilet.
class Stage76 final : public Component {
    static constexpr float kBobTo = 2.7f;
    static constexpr float kBobSeconds = 1.2f;
    static constexpr float kAcrossTo = -10;
    static constexpr float kAcrossSeconds = 12;
    static constexpr float kPoisonSeconds = 2;

    LayerMask RopeMask;
    Ref<SwitchObject> _ropeCylinder;
    Ref<RopeLine> _rope;
    Ref<SceneObject> _balloonTemplate;
    Ref<SceneObject> _exitDoor;
    Ref<SceneObject> _wcDoor;
    Ref<Guest76> _guest1;
    Ref<Guest76> _guest2;
    Ref<Enemy76> _enemy;
    FIELDS(RopeMask, _ropeCylinder, _rope, _balloonTemplate, _exitDoor, _wcDoor, _guest1, _guest2, _enemy)

    Ref<Guest76> _currentGuest;
    Ref<SceneObject> _currentBalloon;

    void Enabled() override {
        ListenWhileEnabled(TapToStart::TapOnObj, &Stage76::StartStage);
        ListenWhileEnabled(Guest76::OnComplete, &Stage76::Guest76_OnComplete);
        ListenWhileEnabled(Balloon76::OnShoot, &Stage76::Balloon76_OnShoot);
        ListenWhileEnabled(PoisonPot::OnPoison, &Stage76::PoisonPot_OnPoison);
    }

    void StartStage() {
        _currentGuest = _guest1;
        _currentGuest->ResetAndStartMove();
        _enemy->StartEat();
        InitBalloon();
    }

    void Guest76_OnComplete(Ref<Guest76> guest) {
        _currentGuest = guest == _guest1 ? _guest2 : _guest1;
        _currentGuest->ResetAndStartMove();
    }

    void PoisonPot_OnPoison() {
        if (_enemy->IsMoving) return;
        _enemy->IsMoving = true;
        Start(EnemyPoisoningCourotine());
    }

    Routine EnemyPoisoningCourotine() {
        co_await Seconds(kPoisonSeconds);
        _enemy->MoveToToilet();
    }

    void Balloon76_OnShoot() {
        // The drift's own end would bring the next balloon as well: one is enough.
        if (_currentBalloon) Tween().Kill(_currentBalloon);
        InitBalloon();
    }

    void InitBalloon() {
        if (_currentBalloon) {
            Destroy(_currentBalloon);
            _currentBalloon = {};
        }
        const Ref<SceneObject> balloon = Copy(_balloonTemplate, Object());
        balloon->SetLocalPosition(_balloonTemplate->LocalPosition());
        balloon->SetActive(true);
        _currentBalloon = balloon;
        Tween().LocalMoveY(balloon, kBobTo, kBobSeconds).Linear().Looped(-1, LoopStyle::BackAndForth);
        Tween()
            .Sequence()
            .Keyed(balloon)
            .Append(Tween().LocalMoveX(balloon, kAcrossTo, kAcrossSeconds).Linear())
            .Call([this] { InitBalloon(); });
    }
};

REGISTER_COMPONENT(Guest76)
REGISTER_COMPONENT(Enemy76)
REGISTER_COMPONENT(Balloon76)
REGISTER_COMPONENT(PoisonPot)
REGISTER_COMPONENT(Stage76)

}  // namespace
