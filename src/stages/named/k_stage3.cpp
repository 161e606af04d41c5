#include "stages/script.h"

namespace {

/// The villain stands on a breakable floor over a cement one, and a power saw runs far below. While the cement holds,
/// a shot at his floor only drops him onto it, and he walks off; once a bomb has broken the cement, a shot at the top
/// floor lets him fall all the way down.
class KStage3 final : public Component {
public:
    bool WasBreakingFloorXiMang() const { return _wasBreakingFloorXiMang; }
    void SetWasBreakingFloorXiMang(bool broken) { _wasBreakingFloorXiMang = broken; }

private:
    Ref<SwitchObject> floorAtTarget;
    Ref<SwitchObject> floorTOPAtTarget;
    Ref<RigidBody> targetBody;
    Ref<Collider> targetCollider;
    Ref<ObjectMovement> targetGoOut;
    /// The saw's travel along the pit, stopped once he has bled.
    Ref<PositionTween> cuaMay;
    Ref<Enermy> enemy;
    bool _wasBreakingFloorXiMang = false;
    bool missTarget = false;
    bool isBreakingTopFloor = false;
    Ref<TweenComponent> SawTweener;
    FIELDS(floorAtTarget, floorTOPAtTarget, targetBody, targetCollider, targetGoOut, cuaMay, enemy,
           _wasBreakingFloorXiMang, missTarget, isBreakingTopFloor, SawTweener)

    /// Where the cement floor catches him, below the floor that he stands on.
    static constexpr float kCaughtAt = -1;
    static constexpr float kCatchBelow = -0.5f;
    static constexpr float kEscapedPast = -10;

    void Enabled() override { ListenWhileEnabled(TapToStart::TapOnObj, &KStage3::GameStart); }

    void FirstActive() override {
        Listen(floorAtTarget->SwitchEvent, &KStage3::BreakingFloorAtTarget);
        Listen(floorTOPAtTarget->SwitchEvent, &KStage3::BreakingFloorTOPAtTarget);
    }

    void GameStart() { SawTweener->SetEnabled(true); }

    void BreakingFloorAtTarget() { Start(DelayTargetGoOut()); }

    Routine DelayTargetGoOut() {
        Free();
        co_await Seconds(0.1f);
    }

    void BreakingFloorTOPAtTarget() { isBreakingTopFloor = true; }

    void Free() {
        targetBody->SetKinematic(false);
        targetCollider->SetTrigger(true);
    }

    void Frame() override {
        const Ref<SceneObject> body = targetBody->Object();
        const float y = body->LocalPosition().y;
        if (!_wasBreakingFloorXiMang && y < kCatchBelow && !missTarget) {
            SetLocalPosY(body, kCaughtAt);
            missTarget = true;
            targetBody->SetKinematic(true);
            targetCollider->SetTrigger(false);
            targetGoOut->MovePathManual();
        }
        if (_wasBreakingFloorXiMang && isBreakingTopFloor) Free();
        if (enemy->BloodNumber <= 0 && cuaMay && cuaMay->IsEnabled()) cuaMay->SetEnabled(false);
        if (enemy->Object()->LocalPosition().x < kEscapedPast) Lose();
    }
};

REGISTER_COMPONENT(KStage3)

/// A bomb that goes off where it lands on the ground, and breaks the floor that it is meant for.
class KBomb final : public Component {
    Ref<KStage3> stage3;
    /// With `IsCuaMay`, the power saw instead of a floor.
    Ref<SceneObject> CrashFloor;
    bool IsCuaMay = false;
    FIELDS(IsCuaMay)
    OPTIONAL_FIELDS(stage3, CrashFloor)

    /// Beyond this the saw is out of the bomb's reach.
    static constexpr float kSawReach = -11.5f;

    void CollisionEnter(const Collision& collision) override {
        if (!collision.object || collision.object->Tag() != "Ground") return;
        if (CrashFloor) {
            if (!IsCuaMay) {
                Fire(CrashFloor);
            } else if (CrashFloor->LocalPosition().x > kSawReach) {
                if (const Ref<HurtObject> edge = CrashFloor->GetInChildren<HurtObject>(Search::All)) {
                    edge->Object()->SetLayer(0);
                    DestroyComponent(edge);
                }
                Fire(CrashFloor);
            }
            if (stage3) stage3->SetWasBreakingFloorXiMang(true);
        }
        const Ref<SceneObject> bomb = Object();
        const Ref<SceneObject> blast = SpawnDeadlyBlast(bomb->Position(), bomb->Parent());
        SetBlastRadius(blast, 1);
        Destroy(bomb);
        PlayBlastSound();
    }

    static void Fire(Ref<SceneObject> floor) {
        const Ref<SwitchObject> floorSwitch = floor->Get<SwitchObject>();
        floorSwitch->SetActiveTime(1);
        floorSwitch->TriggerSwitch();
    }
};

REGISTER_COMPONENT(KBomb)

}  // namespace
