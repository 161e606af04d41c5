#include "stages/script.h"

namespace {

/// The stone: bounced off the raised box it rolls away along the run, and whoever named "CH_Woman" it meets on the
/// way is thrown aside.
class BallStage281 final : public Component {
    void Disabled() override { Tween().Kill(this); }

    void TriggerEnter(Ref<Collider> other) override {
        const Ref<SceneObject> hit = other->Object();
        if (hit->Name() == "Box") return BounceOff(hit);
        if (hit->Name() == "CH_Woman") {
            Tween()
                .Sequence()
                .Keyed(this)
                .Append(Tween().LocalJump(hit, {-6.8f, 2.25f, 0}, 1.25f, 1, 0.5f).Linear())
                .Join(Tween().LocalRotate(hit, {0, 0, -60}, 0.5f, Turn::AboutOwnAxes).Linear());
        }
    }

    void BounceOff(Ref<SceneObject> box) {
        Tween().Kill(Object());
        Tween()
            .Sequence()
            .Keyed(this)
            .Append(Tween().LocalJump(Object(), {-0.8f, 1.8f, 0}, 2, 1, 0.5f).Linear())
            .Join(Tween().LocalRotate(Object(), {0, 0, -180}, 0.5f, Turn::AboutOwnAxes))
            .Append(Tween().LocalMoveX(Object(), 8, 1.5f).Linear())
            .Join(Tween().LocalRotate(Object(), {0, 0, -360}, 1.5f, Turn::AboutOwnAxes));
        Tween().Sequence().Keyed(box).Append(Tween().ShakePosition(box, 0.2f, 0.125f, 100, 90, true));
    }
};

/// A zone on top of a spring, whose object is its parent: the stone that drops on it is thrown back up and over.
class TriggerStage281 final : public Component {
    void Enabled() override { Tween().Kill(this); }

    void TriggerEnter(Ref<Collider> other) override {
        const Ref<SceneObject> stone = other->Object();
        if (stone->Name() != "Stone") return;
        if (const Ref<RigidBody> body = stone->Get<RigidBody>()) body->SetKinematic(true);
        if (const Ref<Collider> collider = stone->Get<Collider>()) collider->SetTrigger(true);
        Tween()
            .Sequence()
            .Keyed(stone)
            .Append(Tween().LocalJump(stone, {-10.91f, 1.78f, 0}, 3.75f, 1, 1.25f).Linear())
            .Join(Tween().LocalRotate(stone, {0, 0, 360}, 1.25f, Turn::AboutOwnAxes).Linear())
            .Join(Tween().ScaleY(Object()->Parent(), 0.65f, 0.125f).Linear());
    }
};

/// A lever raises a box, a trap floor drops the woman out of harm's way, and shooting the billboard lets a stone
/// fall onto a spring. The characters' own deaths end the stage.
class Stage281 final : public Component {
    Ref<SceneObject> box;
    /// Not used here.
    Ref<SceneObject> boxRoot;
    Ref<SwitchObject> level;
    Ref<SwitchObject> floor;
    /// She carries an `Enermy`.
    Ref<SceneObject> girl;
    Ref<SwitchObject> billBoard;
    bool isGirlDead = false;
    FIELDS(box, boxRoot, level, floor, girl, billBoard, isGirlDead)

    void Enabled() override {
        ListenWhileEnabled(level->SwitchEvent, &Stage281::OnLevelTurn);
        ListenWhileEnabled(floor->SwitchEvent, &Stage281::OnFloorBreak);
        ListenWhileEnabled(billBoard->SwitchEvent, &Stage281::OnBillBoardBreak);
        ListenWhileEnabled(girl->Get<Enermy>()->OnDead, &Stage281::OnGirlDead);
    }

    void OnLevelTurn() {
        Tween().Sequence().Keyed(TransformOf(box)).Append(Tween().LocalMoveY(box, 4.21f, 1).Linear()).Call([] {
            HintIndicator::HideAimByIndex(3);
        });
    }

    void OnFloorBreak() {
        if (isGirlDead) return;
        Tween().Sequence().Keyed(TransformOf(girl)).Append(Tween().LocalMoveY(girl, -1.5f, 0.35f).Linear());
    }

    void OnBillBoardBreak() { HintIndicator::ShowAimByIndex(3); }

    void OnGirlDead() {
        isGirlDead = true;
        Tween().Kill(TransformOf(girl));
    }
};

REGISTER_COMPONENT(BallStage281)
REGISTER_COMPONENT(TriggerStage281)
REGISTER_COMPONENT(Stage281)

}  // namespace
