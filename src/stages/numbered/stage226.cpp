#include "stages/script.h"

/// On each gunman's bullet: a sign in its way stops it, puts it back under the gun and hides it, and the sign shakes.
class BulletStage226 final : public Component {
    Ref<SceneObject> _parent;
    Vec3 _position{};

    void Enabled() override {
        _parent = Object()->Parent();
        _position = Object()->LocalPosition();
    }

    void Disabled() override { Tween().Kill(this); }

    void TriggerEnter(Ref<Collider> other) override {
        const Ref<SceneObject> sign = other->Object();
        if (sign->Name() != "Sign") return;
        // The flight is keyed to the bullet's object, so that this stops it before it reaches its gunman.
        Tween().Kill(Object());
        Object()->SetParent(_parent);
        Object()->SetLocalPosition(_position);
        Object()->SetActive(false);
        Tween().Sequence().Keyed(this).Append(Tween().ShakeScale(sign, 0.1f, 0.05f, 10, 10, true));
    }
};

REGISTER_COMPONENT(BulletStage226)

namespace {

/// Three gunmen fire in turn, every 3 s. Each shot glances off the plate and comes back over its gunman, where it
/// frees the weight that hangs above him, unless a sign stands in its way. Shooting a gun out of a hand stops its
/// owner firing for good.
class Stage226 final : public Component {
    static constexpr int kGunmen = 3;
    static constexpr float kStagger = 1;
    static constexpr float kCycle = 3;
    static constexpr float kDrawSeconds = 0.125f;
    static constexpr float kFlightLeg = 0.4f;
    static constexpr Vec3 kBulletRest{-0.01329f, 0, 0.00513f};
    static constexpr Vec3 kOverHead{0.2f, 2, 0};
    static constexpr Vec3 kGunFlung{2, -5, 0};
    static constexpr float kWinDelay = 2;

    List<Ref<Enermy>, 3> enermies;
    List<Ref<SwitchObject>> aimSwichers;
    List<Ref<SwitchObject>, 3> gunSwichers;
    List<Ref<RigidBody>, 3> fakeHurtRigidBody;
    List<Ref<SceneObject>, 3> bullets;
    List<Ref<SceneObject>, 3> bulletTargets;
    List<Ref<SceneObject>, 3> guns;
    int _deadCount = 0;
    FIELDS(enermies, aimSwichers, gunSwichers, fakeHurtRigidBody, bullets, bulletTargets, guns, _deadCount)

    /// Whose gun has been shot out of his hand: his loop never starts, however early the shot came.
    std::array<bool, kGunmen> _disarmed{};

    void Enabled() override {
        // The signs turn by themselves; the script has nothing to add.
        ListenToSwitches(this, aimSwichers, [] {});
        ListenToSwitches(this, gunSwichers, &Stage226::OnGunSwitcherTurn);
        for (const Ref<Enermy> gunman : enermies) ListenWhileEnabled(gunman->OnDead, &Stage226::OnDead);
        ListenWhileEnabled(TapToStart::TapOnObj, &Stage226::StartStage);
    }

    void StartStage() {
        Tween()
            .Sequence()
            .Keyed(this)
            .Interval(kStagger)
            .Call([this] { Loop(0); })
            .Interval(kStagger)
            .Call([this] { Loop(1); })
            .Interval(kStagger)
            .Call([this] { Loop(2); });
    }

    void Loop(int i) {
        if (_disarmed[i]) return;
        const Ref<SceneObject> gunman = enermies[i]->Object();
        const Ref<SceneObject> parent = bullets[i]->Parent();
        Tween()
            .Sequence()
            .Keyed(gunman)
            .Call([gunman] { AnimatorOf(gunman)->Play("Character_Handgun_Shoot"); })
            .Interval(kDrawSeconds)
            .Call([this, i] { Fire(i); })
            .Interval(kCycle / 3 - kDrawSeconds)
            .Call([this, i, parent] {
                bullets[i]->SetParent(parent);
                bullets[i]->SetLocalPosition(kBulletRest);
                enermies[i]->IdleAnimation();
            })
            .Interval(kCycle * 2 / 3)
            .Looped(kEndless);
    }

    void Fire(int i) {
        const Ref<SceneObject> bullet = bullets[i];
        bullet->SetActive(true);
        bullet->SetParent(Object());
        const Vec3 over = enermies[i]->Object()->Position() + kOverHead;
        Tween()
            .Sequence()
            .Keyed(bullet)
            .Append(Tween().Move(bullet, bulletTargets[i]->Position(), kFlightLeg).Linear())
            .Append(Tween().Move(bullet, over, kFlightLeg).Linear())
            .Call([this, i] {
                fakeHurtRigidBody[i]->SetKinematic(false);
                Tween().Kill(enermies[i]->Object());
                bullets[i]->SetActive(false);
            });
    }

    void OnGunSwitcherTurn(bool, Ref<SceneObject> obj) {
        for (int i = 0; i < kGunmen; ++i) {
            if (!gunSwichers[i] || gunSwichers[i]->Object() != obj) continue;
            guns[i]->SetParent(Object());
            Tween().Sequence().Keyed(this).Append(Tween().Jump(guns[i], guns[i]->Position() + kGunFlung, 5, 1, 0.75f));
            Tween().Kill(enermies[i]->Object());
            _disarmed[i] = true;
        }
    }

    void OnDead() {
        if (++_deadCount == kGunmen) Invoke(this, kWinDelay, [] { Win(); });
    }
};

REGISTER_COMPONENT(Stage226)

}  // namespace
