#include "stages/shared/bleeding_end.h"
#include "stages/shared/hanging_charge_gun.h"

namespace {

/// The target, who bleeds and dies of any killing object.
class Stage_57_Enemy final : public BleedingEnd<true> {};
/// The person to protect, who dies as the target does.
class Stage_57_Player final : public BleedingEnd<false> {};

/// An explosive barrel hangs too close to a bystander. Its rope drops it to the ground floor, a door sends the target
/// down there, and a gun sets it off if it still hangs.
class Stage_57 final : public HangingChargeGun {
    static constexpr float kBlastReach = 4;

    Ref<Enermy> Player;
    Ref<Enermy> Enemy;
    FIELDS(Player, Enemy)

    TweenSequence _seq;

    void DropBarrel() override {
        HangingChargeGun::DropBarrel();
        HintIndicator::HideAimByIndex(1);
        ShowHintAfter(this, 0.9f, 2);
    }

    void Explose(bool, Ref<SceneObject> barrel) override {
        // The bystander comes first, so that a blast which reaches both loses the stage.
        if (DistanceBetween(Player, barrel) <= kBlastReach) Player->GameOver(true);
        if (DistanceBetween(Enemy, barrel) <= kBlastReach) {
            Enemy->GameClear(true);
            _seq.Kill();
        }
        DetachFromRopes(barrel);
        BlowUp(barrel, kAboveAndInFront);
    }

    void BulletArrives() override {
        Hide(Bullet);
        if (!IsActive(Barrel)) return;
        Player->GameOver(true);
        BlowUp(Barrel, kAboveAndInFront);
    }

    /// The target leaves by the upper door and comes out of the lower one.
    void MovePlayer() override {
        Door1->PlayForward();
        _seq = Tween().Sequence();
        _seq.Interval(Door1->Duration());
        AppendRun(90, {4, 4.25f, -1}, 1);
        AppendRun(0, {4, 4.25f, 1.5f}, 0.5f);
        _seq.Call([this] { Door1->PlayBack(); }).Interval(1);
        _seq.Call([this] {
            Stand();
            Enemy->Object()->SetLocalPosition({-4, 0, 1.5f});
            Door2->PlayForward();
        });
        _seq.Interval(Door2->Duration());
        AppendRun(180, {-4, 0, -1}, 0.5f);
        AppendRun(90, {-2.5f, 0, -1}, 0.5f);
        _seq.Call([this] {
            Door2->PlayBack();
            Stand();
        });
    }

    void AppendRun(float yaw, Vec3 to, float seconds) {
        _seq.Call([this, yaw] {
            Face(Enemy, yaw);
            Enemy->RunAnimation();
        });
        _seq.Append(Tween().LocalMove(Enemy, to, seconds).Linear());
    }

    void Stand() {
        Face(Enemy, 180);
        Enemy->IdleAnimation();
    }
};

REGISTER_COMPONENT(Stage_57_Enemy)
REGISTER_COMPONENT(Stage_57_Player)
REGISTER_COMPONENT(Stage_57)

}  // namespace
