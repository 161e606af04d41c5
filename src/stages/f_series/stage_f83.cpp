#include "stages/shared/mirror_shot.h"

namespace {

/// A fixed gun fires one bullet, which may bounce once off the mirror into whoever is tagged in its way. A switch
/// slides one target across on his platform, and the trap floor drops the other, or, once the mirror has killed,
/// lets the axe over him fall instead.
class Stage_F83 final : public Component {
    static constexpr float kSlide = -3;
    static constexpr float kSlideSeconds = 0.6f;
    /// He drops 1 / 0.075 units a second.
    static constexpr float kDropPace = 0.075f;
    static constexpr float kDropAfterSlide = -2.65f;

    Ref<SwitchObject> Gun;
    Ref<SwitchObject> Floor;
    Ref<SwitchObject> FSwitch;
    /// Hidden at the muzzle, pointing along its forward direction; each shot flies a copy of it.
    Ref<SceneObject> Bullet;
    Ref<Enermy> E1;
    Ref<Enermy> E2;
    Ref<SceneObject> Plaform;
    Ref<SceneObject> FHintTarget;
    Ref<TweenComponent> Switch;
    Ref<SceneObject> FAxe;
    Ref<SceneObject> Axe;
    FIELDS(Gun, Floor, FSwitch, Bullet, E1, E2, Plaform, FHintTarget, Switch, FAxe, Axe)

    int _count = 0;
    bool _dead = false;
    bool _slide = false;

    void Enabled() override {
        ListenWhileEnabled(Gun->SwitchEvent, &Stage_F83::Shoot);
        ListenWhileEnabled(E1->OnDead, &Stage_F83::UpdateCount);
        ListenWhileEnabled(E2->OnDead, &Stage_F83::UpdateCount);
        ListenWhileEnabled(FSwitch->SwitchEvent, &Stage_F83::Slide);
        ListenWhileEnabled(Floor->SwitchEvent, &Stage_F83::Drop);
    }

    void Shoot() {
        HintIndicator::ShowAimByIndex(2);
        MirrorShot::Fire(*this, Bullet, [this](Ref<SceneObject> bullet, Vec3 heading, Vec3 normal) {
            Bounce(bullet, heading, normal);
        });
    }

    /// One bounce only: whatever the bounced bullet meets ends its flight, another mirror too.
    void Bounce(Ref<SceneObject> bullet, Vec3 heading, Vec3 normal) {
        const Vec3 bounced = glm::reflect(heading, normal);
        const std::optional<RayHit> hit = Physics::Raycast({bullet->Position(), bounced});
        if (!hit) return;
        // This stage has always logged these lines; they stay.
        Log::Info("{}", hit->object->Tag());
        if (hit->object->Tag() != "Target") {
            Fly(bullet, hit->point).OnComplete([bullet] { Hide(bullet); });
            return;
        }
        Log::Info("T1");
        const Ref<SceneObject> struck = hit->object;
        Fly(bullet, hit->point + glm::normalize(bounced)).OnComplete([this, struck] {
            Log::Info("T2");
            if (const Ref<Enermy> victim = struck ? struck->GetInParents<Enermy>() : Ref<Enermy>{}) {
                victim->GameClear(true);
            }
            _dead = true;
            SetCollidersEnabled(Floor, true);
        });
    }

    TweenHandle Fly(Ref<SceneObject> bullet, Vec3 to) { return MirrorShot::Fly(*this, bullet, to); }

    void Slide() {
        _slide = true;
        Switch->PlayForward();
        Tween().LocalMoveX(Plaform, Plaform->LocalPosition().x + kSlide, kSlideSeconds).Linear();
        Tween().LocalMoveX(E1, E1->Object()->LocalPosition().x + kSlide, kSlideSeconds).Linear();
    }

    void Drop() {
        if (_dead) {
            Hide(FAxe);
            Show(Axe);
            return;
        }
        const float height = E2->Object()->LocalPosition().y;
        if (_slide) {
            Tween().LocalMoveY(E2, height + kDropAfterSlide, -kDropAfterSlide * kDropPace).Linear();
        } else {
            Tween().LocalMoveY(E2, 0, height * kDropPace).Linear();
        }
    }

    void UpdateCount() {
        if (++_count >= 2) Invoke(this, 2, [] { Win(); });
    }
};

REGISTER_COMPONENT(Stage_F83)

}  // namespace
