/*
 * Runs a chain of events from a fired bullet and a switched crane to two deaths. Bullets are made
 * on first activation and kept inactive; a shot takes one, flies it by tween to a point found by
 * raycast, and on arrival sends it on a second leg chosen by angle. The switch sets the crane
 * moving, and contact with its lever makes _target2 follow it. The death of _target2 releases the
 * axe, whose contacts act on _target1. The two death handlers share flags so that the later one
 * starts the win.
 */
#include <deque>

#include "blocks/characters/grounding.h"
#include "blocks/movement/custom_follow.h"
#include "blocks/sensors/custom_collision_handle.h"
#include "engine/assets/template.h"
#include "stages/script.h"

namespace {

/// A gun fires at a mirror, which sends a head-on shot back up along a line to the rebound point. The switch starts
/// a crane whose hook picks up the second villain and carries him into that line, with his axe; when he dies the axe
/// drops on the first villain below. Both dead, the stage is won.
class Stage206Singleton final : public Component {
    static constexpr float kRayLength = 1000;
    static constexpr float kEndless = 10000;
    static constexpr float kBulletSpeed = 20;
    static constexpr float kGlancing = 120;
    static constexpr float kGlancingReach = 20;
    static constexpr float kHideBulletSeconds = 0.05f;
    static constexpr float kWinDelay = 2;

    Ref<SwitchObject> _gun;
    Ref<SwitchObject> _switcher;
    Template _bulletTemplate;
    Ref<SceneObject> _aimPoint;
    Ref<Enermy> _target2;
    Ref<Enermy> _target1;
    Ref<SceneObject> _mirror;
    Ref<SceneObject> _lever1;
    Ref<RigidBody> _axe;
    Ref<SceneObject> _reboundPoint;
    Ref<SceneObject> _target2SpawnBloodPoint;
    FIELDS(_gun, _switcher, _bulletTemplate, _aimPoint, _target2, _target1, _mirror, _lever1, _axe, _reboundPoint,
           _target2SpawnBloodPoint)

    bool _isSpawnBlood = false;
    std::deque<Ref<SceneObject>> _bulletList;
    bool _isTarget1Dead = false;
    bool _isTarget2Dead = false;

    void Enabled() override {
        ListenWhileEnabled(_gun->SwitchEvent, &Stage206Singleton::OnGunTouched);
        ListenWhileEnabled(_switcher->SwitchEvent, &Stage206Singleton::OnSwitchTouched);
        ListenWhileEnabled(_target2->OnDead, &Stage206Singleton::OnTarget2Dead);
        ListenWhileEnabled(_target1->OnDead, &Stage206Singleton::OnTarget1Dead);
        const Ref<CustomCollisionHandle> axe = _axe->Object()->Get<CustomCollisionHandle>();
        ListenWhileEnabled(axe->onTriggerEnterEvent, &Stage206Singleton::OnAxeTriggerEnter);
        ListenWhileEnabled(axe->onCollisionEnterEvent, &Stage206Singleton::OnAxeCollisionEnter);
        ListenWhileEnabled(_target2->Object()->Get<CustomCollisionHandle>()->onTriggerEnterEvent,
                           &Stage206Singleton::OnTarget2TriggerEnter);
    }

    void FirstActive() override { CreateBulletPool(); }

    // ShootRemain sets the size of the pool, so there is one bullet for each shot left at this
    // moment. A fired bullet is not put back, and once the list is empty OnGunTouched does
    // nothing.
    void CreateBulletPool() {
        _bulletList.clear();
        for (int i = 0; i < GameManager::Instance()->ShootRemain; ++i) {
            const Ref<SceneObject> bullet = _bulletTemplate.Place(Object());
            bullet->SetActive(false);
            _bulletList.push_back(bullet);
        }
    }

    void OnGunTouched() {
        if (_bulletList.empty()) return;
        const Ref<SceneObject> bullet = _bulletList.front();
        _bulletList.pop_front();
        if (!bullet) return;
        bullet->SetPosition(_aimPoint->Position());
        bullet->SetRotation(LookRotation(_aimPoint->Forward()));
        bullet->SetActive(true);
        Vec3 destination;
        // The ray settles the flight in advance. A hit gives the end point and a trigger listener;
        // a miss gives a far point and turns the colliders off, so the bullet touches nothing. At
        // 20 units a second, those 10000 units would take 500 seconds.
        if (const auto hit = Physics::Raycast({_aimPoint->Position(), _aimPoint->Forward()}, kRayLength)) {
            destination = hit->point;
            ListenWhileEnabled(bullet->Get<CustomCollisionHandle>()->onTriggerEnterEvent,
                               &Stage206Singleton::OnBulletCollisionEnter);
        } else {
            destination = bullet->Position() + bullet->Forward() * kEndless;
            SetCollidersEnabled(bullet, false);
        }
        Tween().Move(bullet, destination, kBulletSpeed).BySpeed().Linear().OnComplete([this, bullet] {
            OnBulletReachedMirror(bullet, kBulletSpeed);
        });
    }

    void OnBulletReachedMirror(Ref<SceneObject> bullet, float bulletSpeed) {
        if (!bullet) return;
        const Vec3 forward = bullet->Forward();
        // Flips x alone, as a mirror facing along the x axis would.
        const Vec3 reflected{-forward.x, forward.y, forward.z};
        // A signed angle in the xy plane that serves the log line alone; the choice of path rests
        // on `between`.
        const float turn = glm::degrees(std::atan2(forward.x * reflected.y - forward.y * reflected.x,
                                                   forward.x * reflected.x + forward.y * reflected.y));
        // This stage has always logged these lines; they stay.
        Log::Info("angle: {}", turn);
        // For a unit forward the dot product is 1 - 2 * x * x, so the angle grows with the x part.
        // Straight along x gives -1 and 180 degrees, which leads to the rebound point; (0.6, 0.8,
        // 0) gives 0.28 and about 74 degrees, which leads 20 units along the reflection. The clamp
        // keeps a rounding error from taking acos outside its domain.
        const float between = glm::degrees(std::acos(std::clamp(glm::dot(forward, reflected), -1.0f, 1.0f)));
        Vec3 destination;
        if (between < kGlancing) {
            Log::Info("go end point");
            destination = bullet->Position() + reflected * kGlancingReach;
        } else {
            Log::Info("go rebound point");
            // A placed point replaces the computed direction, so shots at 120 degrees or more all
            // end at the same spot.
            destination = _reboundPoint->Position();
        }
        bullet->SetRotation(LookRotation(destination - bullet->Position()));
        Tween().Move(bullet, destination, bulletSpeed).BySpeed().Linear();
    }

    void OnBulletCollisionEnter(Ref<Collider> other, Ref<SceneObject> bullet) {
        if (other->Object() == _mirror || other->Object()->Layer() != Layers::ENERMY) return;
        // The bullet stays visible for 0.05 seconds after the contact, on a timer that ignores the
        // time scale. It may be gone by then, so the callback tests it again.
        Tween()
            .DelayedCall(kHideBulletSeconds,
                         [bullet] {
                             if (bullet) bullet->SetActive(false);
                         })
            .Unscaled();
    }

    void OnSwitchTouched() {
        if (const Ref<TweenComponent> spin = Object()->GetInChildren<RotationTween>(Search::All))
            spin->SetEnabled(true);
        TweenOn(_lever1)->PlayForward();
    }

    void OnTarget2TriggerEnter(Ref<Collider> other, Ref<SceneObject>) {
        if (other->Object() != _lever1) return;
        const Ref<SceneObject> target = _target2->Object();
        // Has to be read before Add, since afterwards Get would find a component in either case. A
        // repeated touch by the lever therefore leaves the follow target as it is.
        const bool hadOne = static_cast<bool>(target->Get<CustomFollow>());
        target->Add<CustomFollow>();
        if (!hadOne) target->Get<CustomFollow>()->SetTargetFollow(other->Object());
    }

    void OnTarget2Dead() {
        // The count goes down on every call, and blood is spilled while the result is not
        // negative: 1 becomes 0 and spills, 0 becomes -1 and does not.
        if (--_target2->BloodNumber >= 0) SpillBlood(_target2SpawnBloodPoint, _target2SpawnBloodPoint->Position());
        _isTarget2Dead = true;
        if (const Ref<EnemyDropToFloor> drop = _target2->Object()->Get<EnemyDropToFloor>()) drop->SetEnabled(false);
        // Under the stage object the axe no longer depends on the movement of its former parent;
        // colliders and gravity then let it fall and strike.
        _axe->Object()->SetParent(Object());
        SetCollidersEnabled(_axe->Object(), true);
        _axe->SetGravity(true);
        // Whichever of them dies second wins the stage, or a second villain who dies last would leave it unended.
        if (_isTarget1Dead) WinLater();
    }

    void OnAxeTriggerEnter(Ref<Collider> other, Ref<SceneObject>) {
        // Matches his own object exactly, whereas the collision handler below accepts his child
        // objects too.
        if (other->Object() == _target1->Object()) _target1->GameClear(false);
    }

    void OnAxeCollisionEnter(const Collision& hit, Ref<SceneObject>) {
        // The flag limits the axe to one spill, however many parts of him it strikes.
        if (_isSpawnBlood || !IsPartOf(hit.object, _target1->Object())) return;
        _isSpawnBlood = true;
        SpillBlood(hit.object);
    }

    static bool IsPartOf(Ref<SceneObject> object, Ref<SceneObject> whole) {
        // Climbs through the parents, so the whole itself and anything nested in it give true. A
        // null object skips the loop and gives false.
        for (; object; object = object->Parent()) {
            if (object == whole) return true;
        }
        return false;
    }

    void OnTarget1Dead() {
        _isTarget1Dead = true;
        if (const Ref<CustomFollow> follow = _target1->Object()->Get<CustomFollow>()) follow->SetEnabled(false);
        // If _target2 is still alive, nothing is scheduled here, and his own handler starts the
        // win later.
        if (_isTarget2Dead) WinLater();
    }

    void WinLater() {
        // Unscaled, so slowed game time does not stretch the two seconds.
        Tween().DelayedCall(kWinDelay, [] { Win(); }).Unscaled().Keyed(this);
    }
};

REGISTER_COMPONENT(Stage206Singleton)

}  // namespace
