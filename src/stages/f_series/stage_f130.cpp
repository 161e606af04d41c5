#include "engine/visual/trail.h"
#include "stages/script.h"

namespace {

/// One shot and three guns. The gun that is shot fires, and its bullet flies on in legs, leaping at set points to
/// another place in the room before it flies on. Only one gun's leaps take it past all three villains.
class Stage_F130 final : public Component {
    static constexpr float kBulletSpeed = 10;

    /// A leg along the bullet's local x, and the world offset of the leap at its end (none after the last).
    struct Leg {
        float length;
        std::optional<Vec3> leap;
    };

    Ref<SwitchObject> Gun1;
    Ref<SwitchObject> Gun2;
    Ref<SwitchObject> Gun3;
    List<Ref<SceneObject>> Bullet;
    List<Ref<SceneObject>> Aim;
    Ref<Enermy> Enemy1;
    Ref<Enermy> Enemy2;
    Ref<Enermy> Enemy3;
    int _count = 0;
    FIELDS(Gun1, Gun2, Gun3, Bullet, Aim, Enemy1, Enemy2, Enemy3, _count)

    void Enabled() override {
        SetShots(1);
        ListenWhileEnabled(Gun1->SwitchEvent, &Stage_F130::Shoot1);
        ListenWhileEnabled(Gun2->SwitchEvent, &Stage_F130::Shoot2);
        ListenWhileEnabled(Gun3->SwitchEvent, &Stage_F130::Shoot3);
        ListenWhileEnabled(Enemy1->OnDead, &Stage_F130::Dead);
        ListenWhileEnabled(Enemy2->OnDead, &Stage_F130::Dead2);
        ListenWhileEnabled(Enemy3->OnDead, &Stage_F130::Dead3);
    }

    void Shoot1() { Fire(0, {{4, Vec3{-2, -5, 0}}, {4.25f, Vec3{-4.75f, -5, 0}}, {8, std::nullopt}}); }
    void Shoot2() { Fire(1, {{1.5f, Vec3{2.5f, 5, 0}}, {8, std::nullopt}}); }
    void Shoot3() { Fire(2, {{1.5f, Vec3{5, 5, 0}}, {8, std::nullopt}}); }

    void Fire(size_t gun, std::vector<Leg> legs) {
        if (gun < Aim.size() && Aim[gun]) Aim[gun]->SetActive(false);
        if (gun >= Bullet.size() || !Bullet[gun]) return;
        Bullet[gun]->SetActive(true);
        Fly(Bullet[gun], std::move(legs), 0);
    }

    /// The tweens are not bound to the script: a bullet in flight flies on whatever the script does.
    void Fly(Ref<SceneObject> bullet, std::vector<Leg> legs, size_t index) {
        const Leg leg = legs[index];
        const float seconds = leg.length / kBulletSpeed;
        TweenHandle flight = Tween().LocalMoveX(bullet, bullet->LocalPosition().x + leg.length, seconds).Linear();
        if (!leg.leap) return;
        flight.OnComplete([this, bullet, legs = std::move(legs), index, leap = *leg.leap] {
            if (!bullet) return;
            bullet->SetPosition(bullet->Position() + leap);
            if (const Ref<Trail> trail = bullet->GetInChildren<Trail>(Search::All)) trail->Clear();
            Fly(bullet, legs, index + 1);
        });
    }

    void Dead() { Count(Enemy1); }
    void Dead2() { Count(Enemy2); }
    void Dead3() { Count(Enemy3); }

    void Count(Ref<Enermy> target) {
        ++_count;
        if (const Ref<Collider> collider = target->Object()->Get<Collider>()) collider->SetEnabled(false);
        // Every death from the third on asks again; the first win decides.
        if (_count >= 3) Invoke(this, 2, [] { Win(); });
    }
};

REGISTER_COMPONENT(Stage_F130)

}  // namespace
