/*
 * Runs six shooting loops side by side while the player's shots decide how the stage ends. On
 * enabling, the stage switches off the colliders of both sides, subscribes to its switches and
 * starts one loop per shooter. Two pole breaks switch the gunmen's colliders back on, and the
 * third death among them leads to the win. A shot at the TNT, or the third at the car, sets
 * `_escape`, which ends the loops, and both sides run before the loss is called.
 */
#include "stages/script.h"

namespace {

/// A bullet that a fence stops. It flies as a trigger for its first moment, so that it leaves the gun cleanly.
class Stage_F138_Bullet final : public Component {
    static constexpr float kArmSeconds = 0.1f;

    void Enabled() override {
        Tween().DelayedCall(kArmSeconds, [this] {
            if (const Ref<Collider> collider = Object()->Get<Collider>()) collider->SetTrigger(false);
        });
    }

    void CollisionEnter(const Collision& hit) override {
        // The match is on part of the name and on lower case: "fence (2)" stops the bullet,
        // "Fence" does not.
        if (hit.object && hit.object->Name().find("fence") != std::string::npos) Object()->SetActive(false);
    }
};

REGISTER_COMPONENT(Stage_F138_Bullet)

/// Three gunmen trade shots with three policemen across a fence, and neither side can hit the other. Shooting both of
/// the poles that hold the fence up lays it down, and the police get their men. The running car (three hits) and the
/// TNT are traps: a blast sends everyone running, and the gunmen get away.
class Stage_F138 final : public Component {
    static constexpr float kLeastWait = 0.5f;
    static constexpr float kMostWait = 5;
    static constexpr float kFlightSeconds = 0.6f;
    static constexpr Vec3 kAimAbove{0, 0.5f, 0};
    static constexpr Vec3 kBlastInFront{0, 0, -0.25f};
    static constexpr Vec3 kFallenFence{90, 150, 0};
    static constexpr float kRunLength = 20;
    static constexpr float kRunSeconds = 2.5f;
    static constexpr float kMarkSeconds = 0.5f;

    Ref<SwitchObject> Tnt;
    Ref<SwitchObject> Car;
    List<Ref<SceneObject>, 2> Smoke;
    Ref<Enermy> E1;
    Ref<Enermy> E2;
    Ref<Enermy> E3;
    Ref<Enermy> P1;
    Ref<Enermy> P2;
    Ref<Enermy> P3;
    Ref<TweenComponent> CarRun;
    Ref<SwitchObject> Pole1;
    Ref<SwitchObject> Pole2;
    List<Ref<SceneObject>> Fence;
    // Hidden behind `Shooter::bullet` as an index: 0 to 2 are the gunmen's models and 3 to 5 the
    // police's, so the list needs six entries in that order.
    List<Ref<SceneObject>> Bullet;
    List<Ref<SceneObject>> Mark;
    FIELDS(Tnt, Car, Smoke, E1, E2, E3, P1, P2, P3, CarRun, Pole1, Pole2, Fence, Bullet, Mark)

    int _count = 0;
    int _break = 0;
    int _dead = 0;
    bool _escape = false;

    /// Who shoots, whom he aims at, with which bullet, and whose life keeps him firing besides his own.
    struct Shooter {
        Ref<Enermy> shooter;
        Ref<Enermy> aim;
        int bullet;
        Ref<Enermy> needsAlive;
    };

    std::array<Ref<Enermy>, 3> Gunmen() const { return {E1, E2, E3}; }
    std::array<Ref<Enermy>, 3> Police() const { return {P1, P2, P3}; }

    static void SetAllCollidersEnabled(Ref<SceneObject> character, bool enabled) {
        for (const Ref<Collider> collider : character->GetAllInChildren<Collider>(Search::All)) {
            collider->SetEnabled(enabled);
        }
    }

    void Enabled() override {
        for (const Ref<Enermy> each : Gunmen()) SetAllCollidersEnabled(each->Object(), false);
        for (const Ref<Enermy> each : Police()) SetAllCollidersEnabled(each->Object(), false);
        ListenWhileEnabled(Car->SwitchEvent, &Stage_F138::ShootCar);
        ListenWhileEnabled(Tnt->SwitchEvent, &Stage_F138::Explode);
        ListenWhileEnabled(Pole1->SwitchEvent, &Stage_F138::BreakPole);
        ListenWhileEnabled(Pole2->SwitchEvent, &Stage_F138::BreakPole);
        for (const Ref<Enermy> each : Gunmen()) ListenWhileEnabled(each->OnDead, &Stage_F138::Dead);
        Shooting();
    }

    void Shooting() {
        // Each policeman depends on his own target, so P1 stops once E1 is dead; the gunmen's
        // empty last field leaves them no such condition.
        const std::array<Shooter, 6> shooters{
            {{E1, P1, 0, {}}, {E2, P2, 1, {}}, {E3, P3, 2, {}}, {P1, E1, 3, E1}, {P2, E2, 4, E2}, {P3, E3, 5, E3}}};
        for (const Shooter& each : shooters) Start(ShootLoop(each));
    }

    // An enabled animator is what counts as being alive here.
    bool MayShoot(const Shooter& who) const {
        if (_escape || !AnimatorOf(who.shooter)->IsEnabled()) return false;
        return !who.needsAlive || AnimatorOf(who.needsAlive)->IsEnabled();
    }

    // `who` is taken by value because the loop outlives the array in `Shooting`; a reference would
    // dangle after the first wait.
    Routine ShootLoop(Shooter who) {
        while (MayShoot(who)) {
            co_await Seconds(Random::Range(kLeastWait, kMostWait));
            // The wait lasts up to 5 seconds, in which the shooter may have died or the escape
            // begun, so the condition is checked again before firing.
            if (!MayShoot(who)) co_return;
            Fire(who);
        }
    }

    void Fire(const Shooter& who) {
        AnimatorOf(who.shooter)->SetTrigger("Shoot");
        const Ref<SceneObject> model = Bullet[who.bullet];
        // The copy is given no parent, so it takes the model's world position and rotation, and is
        // shown only once it is in place.
        const Ref<SceneObject> bullet = Copy(model, {});
        bullet->SetPosition(model->Position());
        bullet->SetRotation(model->Rotation());
        bullet->SetActive(true);
        // A spent bullet goes, rather than hang in the air where its flight ended.
        Tween()
            .Move(bullet, who.aim->Object()->Position() + kAimAbove, kFlightSeconds)
            .Eased(Ease::Linear)
            .OnComplete([bullet] {
                if (bullet) bullet->SetActive(false);
            });
    }

    void BreakPole() {
        if (++_break < 2) return;
        for (const Ref<SceneObject> part : Fence) {
            Tween().LocalRotate(part, kFallenFence, Random::Range(0.25f, 0.75f)).Delayed(Random::Range(0.0f, 0.25f));
        }
        // Until this point shots cannot hit the gunmen. The police stay without colliders
        // throughout.
        for (const Ref<Enermy> each : Gunmen()) SetAllCollidersEnabled(each->Object(), true);
    }

    void Dead() {
        if (++_dead < 3) return;
        Invoke(this, 2, [] { Win(); });
    }

    void ShootCar(bool, Ref<SceneObject> car) {
        ++_count;
        CarRun->SetEnabled(false);
        // Hits 1 and 2 show `Smoke[0]` and `Smoke[1]`; hit 3 passes this branch and blows the car
        // up.
        if (_count <= 2) {
            Smoke[_count - 1]->SetActive(true);
            return;
        }
        Car->Object()->SetActive(false);
        BlowUpAt(car);
        Runaway();
    }

    void Explode(bool, Ref<SceneObject> tnt) {
        tnt->SetActive(false);
        BlowUpAt(tnt);
        Runaway();
    }

    void BlowUpAt(Ref<SceneObject> object) {
        // The blast hangs from the object's parent, since the object itself has already been
        // switched off.
        SpawnBlast(object->Position() + kBlastInFront, object->Parent());
        PlayBlastSound();
    }

    void Runaway() {
        // Set first, so that a loop waking from its wait during the escape ends without firing.
        _escape = true;
        for (const Ref<Enermy> each : Gunmen()) AnimatorOf(each)->SetTrigger("Idle");
        SetAllActive(Mark, true);
        Tween().DelayedCall(kMarkSeconds, [this] {
            SetAllActive(Mark, false);
            Flee(Gunmen(), -90, -kRunLength);
            Flee(Police(), 90, kRunLength);
            // The loss comes 0.5 + 2 = 2.5 seconds after the blast, half a second before the
            // 2.5-second run would finish.
            Invoke(this, 2, [] { Lose(); });
        });
    }

    // `yaw` and the sign of `by` must agree: the gunmen turn to -90 and go 20 units down local x,
    // so one at 3 heads for -17.
    void Flee(const std::array<Ref<Enermy>, 3>& people, float yaw, float by) {
        for (const Ref<Enermy> each : people) {
            const Ref<SceneObject> person = each->Object();
            person->SetAngles({0, yaw, 0});
            AnimatorOf(person)->SetTrigger("Running");
            Tween().LocalMoveX(person, person->LocalPosition().x + by, kRunSeconds).Eased(Ease::Linear);
        }
    }
};

REGISTER_COMPONENT(Stage_F138)

}  // namespace
