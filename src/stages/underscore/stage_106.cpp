#include "engine/physics/physics.h"
#include "stages/script.h"
#include "stages/shared/bleeding_ally.h"
#include "stages/shared/mirror_shot.h"

namespace {

/// Two villains and a lady. The gun's bullet flies straight on, off the mirror if that is what it meets first; the
/// floor under the load gives way; the charge blows up where it stands.
class Stage_106 final : public Singleton<Stage_106> {
public:
    int TargetCount() const { return _targetCount; }
    void SetTargetCount(int count) { _targetCount = count; }

private:
    static constexpr float kPastBounce = 1;
    static constexpr float kDropSeconds = 0.5f;

    Ref<SwitchObject> Tnt;
    Ref<SwitchObject> Floor;
    Ref<SwitchObject> Gun;
    /// Hidden at the muzzle, pointing along its forward direction; each shot flies a copy of it.
    Ref<SceneObject> Bullet;
    /// What the floor holds up.
    Ref<SceneObject> P1;
    FIELDS(Tnt, Floor, Gun, Bullet, P1)

    int _targetCount = 0;

    void Enabled() override {
        ListenWhileEnabled(Tnt->SwitchEvent, &Stage_106::Explode);
        ListenWhileEnabled(Floor->SwitchEvent, &Stage_106::DropP1);
        ListenWhileEnabled(Gun->SwitchEvent, &Stage_106::Shoot);
    }

    void Explode(bool, Ref<SceneObject> tnt) {
        SpawnBlast(tnt->Position() + Vec3(0, 1, -1), Object());
        Hide(tnt);
    }

    void DropP1(bool, Ref<SceneObject> floor) {
        Hide(floor);
        Tween().LocalMoveY(P1, 0, kDropSeconds).Linear();
    }

    void Shoot() {
        HintIndicator::ShowAimByIndex(2);
        MirrorShot::Fire(*this, Bullet, [this](Ref<SceneObject> bullet, Vec3 heading, Vec3 normal) {
            MirrorShot::FlyOn(*this, bullet, heading, normal, kPastBounce);
        });
    }
};

/// One of two villains: each death counts once, and the second wins.
class Stage_106_Enemy final : public Enermy {
    bool _dead = false;

    void TriggerEnter(Ref<Collider> other) override {
        if (!IsHurtObject(other) || std::exchange(_dead, true)) return;
        SpillBloodAtHip(Object());
        GoLimp();
        const Ref<Stage_106> stage = Stage_106::Instance();
        stage->SetTargetCount(stage->TargetCount() + 1);
        if (stage->TargetCount() >= 2) WinAfter(this, 2);
    }
};

/// The lady.
class Stage_106_Player final : public BleedingAlly {};

REGISTER_COMPONENT(Stage_106)
REGISTER_COMPONENT(Stage_106_Enemy)
REGISTER_COMPONENT(Stage_106_Player)

}  // namespace
