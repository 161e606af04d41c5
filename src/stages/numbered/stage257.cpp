/*
 * Each switch starts its own effect and leaves its result as plain state: two flags, a shown force
 * field and the target's height. Frame polls that state, so the order in which the player brings
 * it about does not matter, and the first frame in which all of it holds starts the ending. The
 * water's flag arrives indirectly, when particles entering a zone make ParticleTrigger257 raise a
 * static event that the stage listens to.
 */
#include "stages/script.h"

/// On a water jet: tells, once, that its first drops have reached its zone.
class ParticleTrigger257 final : public Component {
public:
    static inline Event<> OnPlayFakeWater;

private:
    bool _isPlayFakeWater = false;
    FIELDS(_isPlayFakeWater)

    void Enabled() override { ListenWhileEnabled(Get<ParticleSystem>()->ZoneEntered, &ParticleTrigger257::Entered); }

    void Entered() {
        // The exchange sets the flag and returns its old value: false on the first entry, which
        // goes on to raise the event, and true on later ones, which stop here.
        if (std::exchange(_isPlayFakeWater, true)) return;
        OnPlayFakeWater();
    }
};

REGISTER_COMPONENT(ParticleTrigger257)

namespace {

/// The target dies of the fumes when four things hold at once: the bucket of poison has dropped, the pool has filled,
/// the fan blows and he is down at the water. A second pipe startles him down there.
class Stage257 final : public Component {
    /// He breathes the fumes at this height or lower.
    static constexpr float kFumeHeight = 1;
    static constexpr int kSetOff = 1;

    Ref<SwitchObject> _pipe1;
    Ref<SwitchObject> _pipe2;
    Ref<SwitchObject> _fan;
    Ref<SwitchObject> _sawAnchor;
    Ref<RigidBody> _saw;
    Ref<ParticleSystem> _waterParticle1;
    Ref<ParticleSystem> _waterParticle2;
    Ref<SceneObject> _fakeWater;
    Ref<SceneObject> _fanWing;
    Ref<SceneObject> _poisonEff1;
    Ref<SceneObject> _poisonEff2;
    // Also serves as the record that the fan is on: Frame asks whether it is shown, so hiding it
    // would switch that condition off.
    Ref<SceneObject> _forceField;
    Ref<SceneObject> _dangerousMark;
    Ref<Animator> _enemyAnim;
    Ref<ObjectMovement> _enemy;
    Ref<SwitchObject> _breakCube;
    Ref<SceneObject> _enemyPoisonEff;
    bool _isDropBucket = false;
    bool _isFillWater = false;
    bool _isGameEnd = false;
    FIELDS(_pipe1, _pipe2, _fan, _sawAnchor, _saw, _waterParticle1, _waterParticle2, _fakeWater, _fanWing, _poisonEff1,
           _poisonEff2, _forceField, _dangerousMark, _enemyAnim, _enemy, _breakCube, _enemyPoisonEff, _isDropBucket,
           _isFillWater, _isGameEnd)

    void Enabled() override {
        ListenWhileEnabled(_pipe1->SwitchEvent, &Stage257::Pipe1_SwitchEvent);
        ListenWhileEnabled(_pipe2->SwitchEvent, &Stage257::Pipe2_SwitchEvent);
        ListenWhileEnabled(_fan->SwitchEvent, &Stage257::Fan_SwitchEvent);
        ListenWhileEnabled(_sawAnchor->SwitchEvent, &Stage257::Saw_SwitchEvent);
        ListenWhileEnabled(_breakCube->SwitchEvent, &Stage257::BreakCube_SwitchEvent);
        ListenWhileEnabled(ParticleTrigger257::OnPlayFakeWater, &Stage257::Particle_OnPlayFakeWater);
    }

    void Pipe1_SwitchEvent() { _waterParticle1->Object()->SetActive(true); }

    void Pipe2_SwitchEvent() {
        _waterParticle2->Object()->SetActive(true);
        PopAlertMark(this, _dangerousMark, 0.2f).Call([this] {
            StrikePose(_enemyAnim->Object(), kSetOff);
            _enemy->MovePathManual();
        });
    }

    void Fan_SwitchEvent() {
        // One full turn in 0.2 s, repeated without end, makes five turns a second.
        Tween().LocalRotate(_fanWing, {0, 360, 0}, 0.2f, Turn::AboutOwnAxes).Linear().Looped(kEndless);
        _forceField->SetActive(true);
    }

    // While kinematic, the saw is not moved by gravity or other forces; clearing that hands it
    // over to physics.
    void Saw_SwitchEvent() { _saw->SetKinematic(false); }

    void BreakCube_SwitchEvent() { _isDropBucket = true; }

    void Particle_OnPlayFakeWater() {
        // Set as the pool begins to rise, not when it has risen. The rise lasts as long as the
        // longest-lived drop of the first jet, so with a maximum lifetime of 2 it would take 2 s.
        _isFillWater = true;
        Tween().ScaleY(_fakeWater, 0.05f, _waterParticle1->Lifetime().max);
        _poisonEff1->SetActive(true);
        _poisonEff2->SetActive(true);
    }

    // The cheap flags come first and the height last. A height of exactly 1 still counts as down.
    // _isGameEnd is needed because the conditions usually stay true in the frames that follow, and
    // each would start another ending.
    void Frame() override {
        if (_isGameEnd || !_isDropBucket || !_isFillWater || !_forceField->IsShown()) return;
        if (_enemy->Object()->Position().y > kFumeHeight) return;
        _isGameEnd = true;
        Start(ClearCourotine());
    }

    // The clear comes 3 s after the conditions were met, with the fumes shown on him after the
    // first. They are not checked again on the way.
    Routine ClearCourotine() {
        co_await Seconds(1);
        _enemyPoisonEff->SetActive(true);
        co_await Seconds(2);
        _enemy->Get<Enermy>()->GameClear(false);
    }
};

REGISTER_COMPONENT(Stage257)

}  // namespace
