#include "stages/script.h"

namespace {

/// The villain sits in the red car. The crane's load can knock a bomb onto the car parked behind it, the red car can
/// be made to break down so that he climbs out and walks off, and the bomb goes off when shot. Only a bomb on the
/// other car does any harm: it bursts that car and, once he is out, flings the red car at him.
class StageExploseFlipTheCar final : public Component {
    /// Walks his path once he is out.
    Ref<Enermy> _enemy;
    Ref<Animator> _enemyAnimator;
    Ref<SceneObject> _car;
    Ref<SwitchObject> _switchCrane;
    Ref<SwitchObject> _switchRedcar;
    Ref<SwitchObject> _bombTrigger;
    /// On the other car's roof; it reports the bomb, which has the tag "Player".
    Ref<TriggerWithPlayer> _bombOnCar;
    bool _bombWasOnCar = false;
    bool _targetWarOut = false;
    bool _targetShouldMove = true;
    Ref<RigidBody> _woodRigid;
    Ref<SceneObject> _particleSmoke;
    /// His angles while he climbs out, and once he stands.
    Vec3 _outCarEulerAngle{};
    Vec3 _standEulerAngle{};
    FIELDS(_enemy, _enemyAnimator, _car, _switchCrane, _switchRedcar, _bombTrigger, _bombOnCar, _bombWasOnCar,
           _targetWarOut, _targetShouldMove, _woodRigid, _particleSmoke, _outCarEulerAngle, _standEulerAngle)
    CALLS(SetEulerOutCar, SetEulerStand)

    static constexpr float kFlingForce = 1600;
    static constexpr float kFlingRadius = 5;
    static constexpr float kBlastScale = 1.75f;

    void Enabled() override {
        ListenWhileEnabled(_switchCrane->SwitchEvent, &StageExploseFlipTheCar::CraneCrack);
        ListenWhileEnabled(_switchRedcar->SwitchEvent, &StageExploseFlipTheCar::RedCarGetBroke);
        ListenWhileEnabled(_bombTrigger->SwitchEvent, &StageExploseFlipTheCar::BombExplose);
        ListenWhileEnabled(_bombOnCar->TriggerPlayer, &StageExploseFlipTheCar::BombOnCar);
    }

    /// For an author posing him: takes his present angles.
    void SetEulerOutCar() { _outCarEulerAngle = _enemy->Object()->LocalAngles(); }
    void SetEulerStand() { _standEulerAngle = _enemy->Object()->LocalAngles(); }

    void CraneCrack() { _woodRigid->SetKinematic(false); }

    void BombOnCar() { _bombWasOnCar = true; }

    void RedCarGetBroke() {
        _particleSmoke->SetActive(true);
        Tween().ShakePosition(_switchRedcar->Object(), 0.1f, 0.05f, 30, 90, true);
        const Ref<SceneObject> enemy = _enemy->Object();
        const float startX = enemy->LocalPosition().x;
        Tween()
            .Sequence()
            .Keyed(this)
            .Append(Tween().LocalRotate(enemy, _outCarEulerAngle, 0.1f).Linear())
            .Append(Tween().LocalMoveX(enemy, startX + 1.5f, 0.25f).Linear())
            .Interval(0.1f)
            .Call([this, enemy] {
                _targetWarOut = true;
                Tween().LocalMove(enemy, enemy->LocalPosition() + Vec3{0, 0.2f, -1}, 0.5f).Linear().Keyed(this);
                Tween().LocalRotate(enemy, _standEulerAngle, 0.5f).Linear().Keyed(this);
            })
            .Interval(0.51f)
            .Call([this, enemy] {
                enemy->SetLocalAngles({0, 180, 0});
                if (_targetShouldMove) enemy->Get<ObjectMovement>()->MovePathManual();
            });
    }

    void BombExplose() {
        const Ref<SceneObject> blast =
            SpawnHarmlessBlast(_bombTrigger->Object()->Position() + Vec3{-0.5f, 0, -1}, Object()->Parent());
        blast->SetLocalScale(blast->LocalScale() * kBlastScale);
        if (!_bombWasOnCar) return;
        BurstOrExplode(_car);
        if (!_targetWarOut) {
            _enemy->Object()->SetActive(false);
            return;
        }
        _targetShouldMove = false;
        _enemy->Object()->Get<ObjectMovement>()->StopMove();
        const Ref<SceneObject> redCar = _switchRedcar->Object();
        redCar->SetLayer(Layers::HURT_OBJECT);
        redCar->Add<HurtObject>();
        const Ref<RigidBody> body = redCar->Get<RigidBody>();
        body->SetKinematic(false);
        body->AddExplosionForce(kFlingForce, _car->Position(), kFlingRadius);
    }
};

REGISTER_COMPONENT(StageExploseFlipTheCar)

}  // namespace
