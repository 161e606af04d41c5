/*
 * Once started, the helicopter flies in an endless chain of tween legs, each calling for the next,
 * until the rotor is shot. The bag can burst by a shot or by landing; a shared flag keeps the
 * landing from throwing the money again, and the landing is also what sends the villains off. The
 * flight is keyed to the stage and each run to its villain, so one can be stopped without the
 * others.
 */
#include "blocks/movement/custom_follow.h"
#include "blocks/ropes/cutable_rope.h"
#include "engine/rope/rope_attachment.h"
#include "stages/script.h"

/// The floor under the helicopter: tells when the money bag lands on it.
class Floor167 final : public Component {
public:
    Event<> OnBagCollide;

private:
    void CollisionEnter(const Collision& hit) override {
        // The bag is known by its name alone, so its object must keep "Bag" in it.
        if (hit.object && hit.object->NameContains("Bag")) OnBagCollide();
    }
};

REGISTER_COMPONENT(Floor167)

namespace {

/// A helicopter flies to and fro with a bag of money on its rope. Dropped, the bag bursts and both villains run to the
/// money; a shot at the main rotor brings the helicopter down. The stage is won 2 s after the second death.
class Stage167 final : public Component {
    static constexpr float kLegSeconds = 10;
    static constexpr float kLegPause = 0.5f;
    static constexpr float kSmokeDelay = 1;
    static constexpr float kMoneyBurst = 30;
    static constexpr float kMoneyRadius = 2;
    static constexpr float kMoneyLift = 3;
    static constexpr float kRunDelay = 0.5f;
    /// Each runs to this far beside the bag.
    static constexpr float kBesideBag = 1.5f;
    static constexpr float kTurnSeconds = 0.3f;
    static constexpr float kSecondsPerUnit = 0.25f;
    static constexpr int kRunPose = 1;
    static constexpr int kMoneyPose = 2;

    Ref<SwitchObject> _mainRotor;
    Ref<SceneObject> _rotorBreak;
    Ref<RigidBody> _helicopterBody;
    Ref<SceneObject> _heliCopter;
    Ref<SceneObject> _smokeParticle;
    Ref<Enermy> _enemy1;
    Ref<Enermy> _enemy2;
    Ref<SwitchObject> _ropeBox;
    Ref<SwitchObject> _bag;
    Ref<Floor167> _floor;
    List<Ref<SceneObject>> _listMoney;
    Ref<Animator> _enemyAnim1;
    Ref<Animator> _enemyAnim2;
    Ref<RopeAttachment> _bagAttachment;
    Ref<CutableRope> _cutableRope;
    FIELDS(_mainRotor, _rotorBreak, _helicopterBody, _heliCopter, _smokeParticle, _enemy1, _enemy2, _ropeBox, _bag,
           _floor, _listMoney, _enemyAnim1, _enemyAnim2, _bagAttachment, _cutableRope)

    Vec3 _startPositon{};
    int _deadCount = 0;
    bool _bagExplosive = false;
    bool _isMoveToMoney = true;
    float _minX = 0;
    float _maxX = 0;

    void Created() override {
        _startPositon = _heliCopter->Position();
        _minX = _startPositon.x;
        // The far end mirrors the start about x = 0: from -8 the legs run between -8 and 8. The
        // start needs a negative x, because HelicopterMove takes x < 0 for the left end.
        _maxX = -_startPositon.x;
    }

    void Enabled() override {
        ListenWhileEnabled(_cutableRope->OnCutRope, &Stage167::CutableRope_OnCutRope);
        ListenWhileEnabled(_mainRotor->SwitchEvent, &Stage167::RotorTrigger);
        ListenWhileEnabled(TapToStart::TapOnObj, &Stage167::MoveHeliCopter);
        ListenWhileEnabled(_floor->OnBagCollide, &Stage167::Floor_OnBagCollide);
        ListenWhileEnabled(_bag->SwitchEvent, &Stage167::Bag_SwitchEvent);
        ListenWhileEnabled(Enermy::Dead, &Stage167::Enemy_Dead);
    }

    void MoveHeliCopter() { HelicopterMove(); }

    /// Flies to the other end, turned its way, one unit higher or lower than it set off, and then on again.
    void HelicopterMove() {
        const Vec3 at = _heliCopter->Position();
        const bool fromLeft = at.x < 0;
        SetScaleX(_heliCopter, fromLeft ? 1.0f : -1.0f);
        // The starting height counts as low, so the first leg climbs: from y = 5 the goals are 6,
        // 4, 6 and so on. Measuring from the stored start keeps the height from drifting.
        const float y = at.y > _startPositon.y ? _startPositon.y - 1 : _startPositon.y + 1;
        const Vec3 goal{fromLeft ? _maxX : _minX, y, _startPositon.z};
        Tween()
            .Sequence()
            .Keyed(this)
            .Append(Tween().Move(_heliCopter, goal, kLegSeconds).Eased(Ease::InSine))
            .Interval(kLegPause)
            .Call([this] { HelicopterMove(); });
    }

    void CutableRope_OnCutRope() {
        if (const auto box = _ropeBox->Object()->Get<BoxCollider>()) box->SetEnabled(false);
        HintIndicator::ShowAimByIndex(2);
    }

    void Bag_SwitchEvent(bool, Ref<SceneObject>) {
        FreeMoney();
        _bagAttachment->SetEnabled(false);
        PlayMoneyAnim();
    }

    void FreeMoney() {
        for (const Ref<SceneObject> money : _listMoney) money->SetParent(Object());
    }

    void PlayMoneyAnim() {
        _bagExplosive = true;
        const Vec3 centre = _bag->Object()->Position();
        for (const Ref<SceneObject> money : _listMoney) {
            if (const auto collider = money->Get<Collider>()) collider->SetTrigger(false);
            const Ref<RigidBody> body = money->Get<RigidBody>();
            // Forces do not move a kinematic body, so this has to come before the push.
            body->SetKinematic(false);
            body->AddExplosionForce(kMoneyBurst, centre, kMoneyRadius, kMoneyLift);
        }
    }

    void Floor_OnBagCollide() {
        // From here a shot at the bag no longer reaches the stage, where it would throw the money
        // a second time.
        _bag->SwitchEvent.Remove(this, &Stage167::Bag_SwitchEvent);
        if (!_bagExplosive) {
            FreeMoney();
            PlayMoneyAnim();
        }
        if (_isMoveToMoney) Start(RunToMoney());
    }

    void RotorTrigger(bool, Ref<SceneObject>) {
        // A bag still whole will burst when it lands later, but nobody runs to it. If it was shot
        // open beforehand, the landing still starts the run.
        if (!_bagExplosive) _isMoveToMoney = false;
        // Ends the current leg and with it the call for the next; otherwise the tween would go on
        // placing the helicopter while physics lets it fall.
        Tween().Kill(this);
        After(kSmokeDelay, [this] { TrailSmoke(); });
        if (const auto collider = _mainRotor->Object()->Get<Collider>()) collider->SetEnabled(false);
        _helicopterBody->SetKinematic(false);
        const Ref<SceneObject> rotor = _rotorBreak;
        Fracture::Burst(rotor, [rotor](float seconds) {
            if (seconds == 0) Fracture::Explode(rotor);
        });
    }

    /// The smoke pours from the falling helicopter, wherever it goes.
    void TrailSmoke() {
        _smokeParticle->SetActive(true);
        const Ref<CustomFollow> follow = _smokeParticle->Add<CustomFollow>();
        // Detached first, so that the angles cleared next are world angles and not relative to the
        // old parent.
        _smokeParticle->SetParent({});
        _smokeParticle->SetLocalAngles({});
        _smokeParticle->SetPosition(_helicopterBody->Object()->Position());
        follow->SetTargetFollow(_helicopterBody->Object());
    }

    void Enemy_Dead() {
        // The handler is not told who died, so both are checked; only a dead villain's turn and
        // run are stopped, by the key RunTo gave them.
        for (const Ref<Enermy> enemy : {_enemy1, _enemy2}) {
            if (enemy->BloodNumber <= 0) Tween().Kill(enemy);
        }
        if (++_deadCount == 2) Invoke(this, 2, [] { Win(); });
    }

    Routine RunToMoney() {
        co_await Seconds(kRunDelay);
        StrikePose(_enemyAnim1->Object(), kRunPose);
        StrikePose(_enemyAnim2->Object(), kRunPose);
        // Read after the delay, so the goals fit where the bag is by then: at x = 2 the first
        // villain runs to 0.5, the second to 3.5.
        const float bagX = _bag->Object()->Position().x;
        RunTo(_enemy1, _enemyAnim1, bagX - kBesideBag);
        RunTo(_enemy2, _enemyAnim2, bagX + kBesideBag);
    }

    void RunTo(Ref<Enermy> enemy, Ref<Animator> animator, float x) {
        const Ref<SceneObject> runner = enemy->Object();
        const Vec3 from = runner->Position();
        const Vec3 goal{x, from.y, from.z};
        Tween().Rotate(runner, ToEuler(LookRotation(goal - from)), kTurnSeconds).Keyed(enemy);
        // Runs alongside the turn. The time grows with the distance, which keeps the pace at 4
        // units a second: 6 units take 1.5 s.
        Tween()
            .Move(runner, goal, glm::distance(goal, from) * kSecondsPerUnit)
            .Linear()
            .Keyed(enemy)
            .OnComplete([animator] { StrikePose(animator->Object(), kMoneyPose); });
    }
};

REGISTER_COMPONENT(Stage167)

}  // namespace
