/*
 * A shot source starts a timed chain of fires whose last step sends the villain up his path. Two
 * triggers on the way record how far he has got, and CorelBreak reads those flags to choose
 * between nothing yet, a drop back to the starting height, and a fatal fall. If the corner goes
 * before he reaches the stair, PlayerOnStair turns him back when he arrives. Both ways of turning
 * back go through EnemyEscape, whose walk loses the stage when it ends.
 */
#include "stages/script.h"

namespace {

/// A shot fire source goes up, and a row of fires lights from it, nearest first, until the villain flees up the
/// stair. The corner at its top breaks when shot: once he stands on it, he falls to his death; any earlier, he turns
/// back and gets away.
class StageBurnFireBreakCorner final : public Component {
    static constexpr float kFireStep = 0.5f;
    static constexpr float kFallDelay = 0.2f;
    static constexpr float kLightBody = 0.01f;
    static constexpr float kDropSpeed = 5;
    static constexpr float kEscapeSpeed = 2;

    List<Ref<SwitchObject>> _listSwitchObjs;
    Ref<SwitchObject> _corelObj;
    Ref<SceneObject> _parentFireList;
    Ref<ObjectMovement> _objMovement;
    Ref<TriggerWithPlayer> _triggerWithPlayer;
    Ref<TriggerWithPlayer> _deadTrigger;
    Ref<TriggerWithPlayer> _bloodTrigger;
    Ref<SceneObject> _pathExit;
    Ref<ParticleSystem> _particleExit;
    FIELDS(_listSwitchObjs, _corelObj, _parentFireList, _objMovement, _triggerWithPlayer, _deadTrigger, _bloodTrigger,
           _pathExit, _particleExit)

    std::vector<Ref<SceneObject>> _listFire;
    bool _shouldBurnFire = true;
    bool _shouldDead = false;
    bool _isCorelBreak = false;
    bool _playerOnStair = false;
    float _startY = 0;

    Ref<SceneObject> TargetObject() const { return _objMovement->Object(); }
    Ref<Enermy> Target() const { return TargetObject()->Get<Enermy>(); }

    void Enabled() override {
        ListenToSwitches(this, _listSwitchObjs, &StageBurnFireBreakCorner::SourceOfFireTrigger);
        ListenWhileEnabled(_corelObj->SwitchEvent, &StageBurnFireBreakCorner::CorelBreak);
        ListenWhileEnabled(_triggerWithPlayer->TriggerPlayer, &StageBurnFireBreakCorner::PlayerOnStair);
        ListenWhileEnabled(_deadTrigger->TriggerPlayer, &StageBurnFireBreakCorner::DeadTrigger);
        ListenWhileEnabled(_bloodTrigger->TriggerPlayer, &StageBurnFireBreakCorner::BloodTrigger);
    }

    void FirstActive() override {
        // Stays off until DeadTrigger, so passing it on the way up spills nothing.
        _bloodTrigger->Object()->SetActive(false);
        // Taken before he moves, because CorelBreak later drops him back to this height.
        _startY = TargetObject()->LocalPosition().y;
        _listFire = _parentFireList->Children();
        SetAllActive(_listFire, false);
    }

    void SourceOfFireTrigger(bool, Ref<SceneObject> source) {
        if (!_shouldBurnFire) return;
        // Only the first source counts; another would start a second chain over the same fires.
        _shouldBurnFire = false;
        const Vec3 at = source->Position();
        SetCollidersEnabled(SpawnDeadlyBlast(at, Object()), false);
        // Distance is measured from the source that was shot, so the order depends on which one it
        // is. Fires equally far away keep their earlier order.
        std::ranges::stable_sort(_listFire, {},
                                 [at](Ref<SceneObject> fire) { return glm::distance(at, fire->Position()); });
        const TweenSequence spread = Tween().Sequence().Keyed(this);
        for (const Ref<SceneObject> fire : _listFire) {
            // The intervals add up: four fires light at 0.5, 1, 1.5 and 2 seconds. The check
            // covers a fire that is gone by its turn.
            spread.Interval(kFireStep).Call([fire] {
                if (fire) fire->SetActive(true);
            });
        }
        // Queued behind the last fire, so four fires give him 2 seconds before he runs, and an
        // empty list sends him off without a wait.
        spread.Call([this] { EnemyRun(); });
    }

    void EnemyRun() { _objMovement->MovePathManual(); }

    void PlayerOnStair() {
        // The trigger switches itself off, so his arrival is handled once and his way back down
        // does not count.
        _triggerWithPlayer->Object()->SetActive(false);
        _playerOnStair = true;
        if (!_isCorelBreak) return;
        _objMovement->StopMove();
        EnemyEscape();
    }

    void DeadTrigger() {
        _deadTrigger->Object()->SetActive(false);
        _bloodTrigger->Object()->SetActive(true);
        _shouldDead = true;
    }

    void CorelBreak() {
        _isCorelBreak = true;
        _particleExit->Object()->SetLocalScale(Vec3{0});
        // Nothing to do to him yet: PlayerOnStair finds the flag when he arrives.
        if (!_playerOnStair) return;
        _objMovement->StopMove();
        if (_shouldDead) {
            Tween().DelayedCall(kFallDelay, [this] { Fall(); }).Keyed(this);
            return;
        }
        const Ref<SceneObject> him = TargetObject();
        // Time follows distance, so a drop of 3 units takes 0.6 seconds. The escape waits for the
        // landing.
        const float seconds = std::abs(_startY - him->LocalPosition().y) / kDropSpeed;
        Tween().LocalMoveY(him, _startY, seconds).Eased(Ease::InSine).OnComplete([this] { EnemyEscape(); });
    }

    void Fall() {
        Target()->GameClear(false);
        for (const Ref<RigidBody> body : TargetObject()->GetAllInChildren<RigidBody>()) {
            body->SetMass(body->Mass() * kLightBody);
            body->SetGravity(true);
            body->SetVelocity({});
            body->SetSpin({});
        }
    }

    void EnemyEscape() {
        _objMovement->SetPathManual(_pathExit, kEscapeSpeed);
        _objMovement->MovePathManual();
        Target()->RunStaticAnimation();
        // Hooked up only for this walk, so reaching the end of the first path does not lose the
        // stage.
        _objMovement->MoveDone.Add(this, &StageBurnFireBreakCorner::EnemyExited);
    }

    void EnemyExited() {
        _objMovement->MoveDone.Remove(this, &StageBurnFireBreakCorner::EnemyExited);
        Lose();
    }

    void BloodTrigger() {
        const Ref<Enermy> target = Target();
        // Counts down once per call: with 1 left it goes on and leaves 0, and the next call stops
        // here, so the blood is not spilled again.
        if (!target || target->BloodNumber-- <= 0) return;
        for (const Ref<RigidBody> body : TargetObject()->GetAllInChildren<RigidBody>()) {
            body->SetVelocity({});
            body->SetSpin({});
        }
        target->GameClear(false);
        SpillBloodBesideHip(target);
    }
};

REGISTER_COMPONENT(StageBurnFireBreakCorner)

}  // namespace
