#include "engine/physics/physics.h"
#include "stages/script.h"
#include "stages/shared/mirror_shot.h"

namespace {

/// A gun, a mirror on a line and two villains, one of whom walks to and fro. The gun fires a bullet straight on,
/// which a mirror turns once; the line lets the mirror drop into the bullet's way. The second death wins.
class Stage_177 final : public Singleton<Stage_177> {
public:
    int TargetCount = 0;
    /// The walker has been hit: he walks no further.
    bool EndGame = false;

private:
    static constexpr float kWalk = 4;
    static constexpr float kWalkSeconds = 4;
    static constexpr float kRestSeconds = 3;
    static constexpr float kPastBounce = 1;

    /// What holds the mirror up.
    Ref<SwitchObject> FRope;
    Ref<SwitchObject> Gun;
    /// Hidden at the muzzle, pointing along its forward direction; each shot flies a copy of it.
    Ref<SceneObject> Bullet;
    /// What the line's own check of the shot may meet.
    LayerMask Mask;
    /// The walker.
    Ref<Enermy> P1;
    FIELDS(FRope, Gun, Bullet, Mask, P1)

    int CurrentShoot = 0;

    void Enabled() override {
        ListenWhileEnabled(FRope->SwitchEvent, &Stage_177::CutRope);
        ListenWhileEnabled(Gun->SwitchEvent, &Stage_177::Shoot);
        ListenWhileEnabled(TapToStart::TapOnObj, &Stage_177::StartGame);
    }

    // His round: 4 s there, 3 s at rest, 4 s back, 3 s at rest, and again. Its steps are keyed to the script.

    void StartGame() {
        if (EndGame) return;
        Walk(90, kWalk, [this] {
            Tween()
                .DelayedCall(kRestSeconds,
                             [this] {
                                 if (EndGame) return;
                                 Walk(-90, -kWalk, [this] {
                                     Tween()
                                         .DelayedCall(kRestSeconds,
                                                      [this] {
                                                          if (!EndGame) StartGame();
                                                      })
                                         .Keyed(this);
                                 });
                             })
                .Keyed(this);
        });
    }

    void Walk(float yaw, float by, std::function<void()> then) {
        P1->Object()->SetRotation(FromEuler({0, yaw, 0}));
        P1->WalkSAnimation();
        const float to = P1->Object()->LocalPosition().x + by;
        Tween().LocalMoveX(P1, to, kWalkSeconds).Linear().OnComplete([this, then] {
            P1->IdleAnimation();
            then();
        });
    }

    void Shoot() {
        if (CurrentShoot++ == 0) HintIndicator::ShowAimByIndex(2);
        MirrorShot::Fire(*this, Bullet, [this](Ref<SceneObject> bullet, Vec3 heading, Vec3 normal) {
            MirrorShot::FlyOn(*this, bullet, heading, normal, kPastBounce);
        });
    }

    void CutRope() {
        const Ray ray = Camera::Main()->RayThrough(Vec2(GameManager::Instance()->TouchPosition));
        if (CurrentShoot > 0) HintIndicator::ShowAimByIndex(3);
        if (!Physics::Raycast(ray, 100000, Mask)) return;
        FRope->Object()->SetActive(false);
    }
};

/// One of the two villains. The first deadly touch is his only one; the walker's also ends his round.
class Stage_177_Enemy final : public Enermy {
    int ID = 0;
    FIELDS(ID)

    void TriggerEnter(Ref<Collider> other) override {
        if (!IsHurtObject(other->Object())) return;
        if (const Ref<Collider> own = Get<Collider>()) own->SetEnabled(false);
        Tween().Kill(TransformOf(Object()));
        const Ref<Stage_177> stage = Stage_177::Instance();
        if (ID == 2 && stage) {
            stage->EndGame = true;
            Tween().Kill(stage);
        }
        SpillBloodAtHip(Object());
        if (!IsArmed(other->Object())) return;
        DeadWithOutCallGameEnd(false);
        if (stage && ++stage->TargetCount >= 2) WinAfter(this, 2);
    }
};

REGISTER_COMPONENT(Stage_177)
REGISTER_COMPONENT(Stage_177_Enemy)

}  // namespace
