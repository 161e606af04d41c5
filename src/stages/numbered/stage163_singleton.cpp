/*
 * Passes motion along by collisions: each lever answers to one particular object, plays its own
 * tween and sends the next object on a timed jump. The charge gets its handlers when it is thrown,
 * and either of them leads to ExplodeTNT. The stopper works apart from this chain: when lever 3
 * has finished opening, _enemySlidePhase becomes 0 and PhysicsStep moves the villain until he is
 * near the landing mark or dead. The two halves meet at _tntEndJumpPoint, which is both the
 * throw's mark and the slide's end.
 */
#include "blocks/characters/grounding.h"
#include "blocks/sensors/custom_collision_handle.h"
#include "blocks/switches/touchable_object.h"
#include "stages/script.h"

namespace {

/// A chain of catapults. The box that falls on lever 1 throws the stone onto lever 2, which throws the charge towards
/// the villain's side; the charge goes off on whoever it meets, or on the ground. Shooting the stopper opens lever 3,
/// and he slides down to where the charge comes down. The villain's own death ends the stage.
class Stage163Singleton final : public Component {
    static constexpr float kThrowHeight = 10;
    static constexpr float kThrowSeconds = 1;
    /// The charge comes down this far beyond its mark along x.
    static constexpr Vec3 kTntOvershoot{0.5f, 0, 0};
    static constexpr float kSlowUntil = 0.5f;
    static constexpr float kStopWithin = 0.2f;
    static constexpr float kFastSlide = 10;

    Ref<SceneObject> _lever1;
    Ref<SceneObject> _lever2;
    Ref<SceneObject> _lever3;
    Ref<TouchableObject> _stopper;
    Ref<SceneObject> _dropBox;
    Ref<SceneObject> _stone;
    Ref<SceneObject> _bomb;
    /// Not used.
    Ref<SceneObject> _bombFire;
    Ref<SceneObject> _stoneEndJumpPoint;
    Ref<SceneObject> _tntEndJumpPoint;
    Ref<Enermy> _enemy;
    List<Ref<ParticleSystem>> _tntExplodeFX;
    Ref<SceneObject> _bombFXRoot;
    Ref<SceneObject> _ground;
    bool _isTntDisabled = false;
    // 0 while he slides, -1 before and after; PhysicsStep does nothing for any value but 0.
    int _enemySlidePhase = -1;
    float _slideSpeed = 2;
    bool ShouldPlaySE = true;
    FIELDS(_lever1, _lever2, _lever3, _stopper, _dropBox, _stone, _bomb, _stoneEndJumpPoint, _tntEndJumpPoint, _enemy,
           _tntExplodeFX, _bombFXRoot, _ground, _isTntDisabled, _enemySlidePhase, _slideSpeed, ShouldPlaySE)
    OPTIONAL_FIELDS(_bombFire)

    Ref<CustomCollisionHandle> HandleOn(Ref<SceneObject> object) const {
        // Gives an empty reference for an object that is gone, which Disabled tests for. Enabled
        // uses the result unchecked, so lever 1 and the stone must exist by then and carry the
        // component.
        return object ? object->Get<CustomCollisionHandle>() : Ref<CustomCollisionHandle>{};
    }

    void Enabled() override {
        HandleOn(_lever1)->onCollisionEnterEvent.Set(this, &Stage163Singleton::OnLever1CollisionEnter);
        HandleOn(_stone)->onCollisionEnterEvent.Set(this, &Stage163Singleton::OnStoneCollisionEnter);
        _stopper->onTouchEvent.Set(this, &Stage163Singleton::OnStopperTouched);
        ListenWhileEnabled(_enemy->OnDead, &Stage163Singleton::OnEnemyDead);
    }

    void Disabled() override {
        if (const auto lever = HandleOn(_lever1)) lever->onCollisionEnterEvent.Clear();
        if (const auto stone = HandleOn(_stone)) stone->onCollisionEnterEvent.Clear();
        // The listener on the villain's death needs no line here, as ListenWhileEnabled ties it to
        // the enabled state.
        if (_stopper) _stopper->onTouchEvent.Clear();
    }

    void OnLever1CollisionEnter(Collision other, Ref<SceneObject>) {
        if (other.object != _dropBox) return;
        PlayTweenOn(_lever1);
        // The tween carries the stone through the air; its body becomes dynamic at the end of the
        // jump, so that physics then brings it down on lever 2.
        Tween()
            .Jump(_stone, _stoneEndJumpPoint->Position(), kThrowHeight, 1, kThrowSeconds)
            .Linear()
            .Keyed(TweenKey{})
            .OnComplete([this] { _stone->Get<RigidBody>()->SetKinematic(false); });
    }

    void OnStoneCollisionEnter(Collision other, Ref<SceneObject>) {
        if (other.object != _lever2) return;
        PlayTweenOn(_lever2);
        const Ref<CustomCollisionHandle> bomb = HandleOn(_bomb);
        // Set at the throw and not in Enabled, so nothing the charge touches while it waits on the
        // lever can set it off.
        bomb->onTriggerEnterEvent.Set(this, &Stage163Singleton::OnBombTriggerEvent);
        bomb->onCollisionEnterEvent.Set(this, &Stage163Singleton::OnBombCollisionEnter);
        Tween()
            .Jump(_bomb, _tntEndJumpPoint->Position() + kTntOvershoot, kThrowHeight, 1, kThrowSeconds)
            .Linear()
            .Keyed(TweenKey{});
    }

    void OnBombTriggerEvent(Ref<Collider> other, Ref<SceneObject>) {
        if (other->Object()->Layer() != Layers::ENERMY) return;
        ExplodeTNT();
        _enemy->Object()->Get<EnemyDropToFloor>()->SetEnabled(false);
    }

    void OnBombCollisionEnter(Collision other, Ref<SceneObject>) {
        if (other.object != _ground) return;
        ExplodeTNT();
        _bomb->SetLayer(Layers::DEFAULT);
    }

    void ExplodeTNT() {
        // The charge can meet the villain and the ground in turn, and each handler calls this
        // method; the flag limits the sound to the first call.
        if (ShouldPlaySE) {
            ShouldPlaySE = false;
            PlayBlastSound();
        }
        // Moved out from under the charge before that is deactivated, since effects below it would
        // be switched off along with it.
        _bombFXRoot->SetParent(Object());
        for (const Ref<ParticleSystem> effect : _tntExplodeFX) effect->Play();
        _bomb->SetActive(false);
    }

    void OnStopperTouched() {
        if (const Ref<TweenComponent> turn = TweenOn(_lever3)) {
            // Subscribed before the tween is played, so its end cannot be missed. The slide waits
            // for the lever to be fully open; with no tween on lever 3 the stopper still breaks,
            // but he does not set off.
            Listen(turn->Finished, [this] { _enemySlidePhase = 0; });
            turn->PlayForward();
        }
        Fracture::Explode(_stopper->Object());
    }

    void OnEnemyDead() {
        _enemy->Object()->Get<EnemyDropToFloor>()->SetEnabled(false);
        // Stops the slide, which would otherwise go on dragging the body to the mark.
        _enemySlidePhase = -1;
    }

    void PhysicsStep() override {
        if (_enemySlidePhase != 0) return;
        const Ref<SceneObject> enemy = _enemy->Object();
        const Vec3 end = _tntEndJumpPoint->Position();
        enemy->SetPosition(MoveTowards(enemy->Position(), end, _slideSpeed * Time::PhysicsStep()));
        // Measured along x alone, although the move above goes straight at the mark in all three
        // axes.
        const float gap = std::abs(enemy->Position().x - end.x);
        if (gap < kStopWithin) {
            _enemySlidePhase = -1;
        } else if (gap < kSlowUntil) {
            // Takes effect from the next step. With steps of 0.02 s and a speed of 2 he covers
            // 0.04 units a step; once the gap is under 0.5 he covers 0.2, and MoveTowards keeps
            // him from overshooting.
            _slideSpeed = kFastSlide;
        }
    }
};

REGISTER_COMPONENT(Stage163Singleton)

}  // namespace
