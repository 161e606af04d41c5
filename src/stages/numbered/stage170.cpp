#include "stages/script.h"

namespace {

/// From the first tap he walks to the stair, climbs it, pauses, walks on and jumps down out of reach, which loses.
/// Blowing up the stair while he is on it drops the weight over it on him; blowing it up before he gets there turns
/// him away, which loses too.
class Stage170 final : public Component {
    Ref<Enermy> enermy;
    Ref<SwitchObject> stair;
    /// The first is the one over the stair.
    List<Ref<HurtObject>, 1> fakeHurtObjects;
    bool isCanKill = false;
    bool isTooLate = false;
    FIELDS(enermy, stair, fakeHurtObjects, isCanKill, isTooLate)

    void FirstActive() override { Listen(TapToStart::TapOnObj, &Stage170::StartStage); }

    void Enabled() override { ListenWhileEnabled(stair->SwitchEvent, &Stage170::Explode); }

    TweenSequence Pose(TweenSequence sequence, int pose) {
        return sequence.Call([this, pose] { StrikePose(enermy, pose); });
    }

    void StartStage() {
        StrikePose(enermy, 3);
        TweenSequence climb = Tween().Sequence().Keyed(this).Interval(2);
        Pose(climb, 2)
            .Append(Tween().LocalMove(enermy, {-4.67f, 0, 2.883f}, 0.5f).Linear())
            .Call([this] { isCanKill = true; })
            .Append(Tween().LocalMove(enermy, {-2.99f, 4.08f, 2.883f}, 2).Linear());
        Pose(climb, 3).Interval(1);
        Pose(climb, 2).Append(Tween().LocalMoveX(enermy, -1.02f, 1.25f).Linear());
        Pose(climb, 3)
            .Interval(1)
            .Call([this] {
                isCanKill = false;
                isTooLate = true;
            })
            .Append(Tween().LocalJump(enermy, {3.25f, -7.37f, 2.95f}, 4, 1, 1).Linear())
            .Interval(1)
            .Call([] { Lose(); });
    }

    void Explode(bool, Ref<SceneObject> g) {
        SpawnBlast(g->Position() + kAboveAndInFront);
        Hide(g);
        if (isCanKill) {
            Tween().Kill(this);
            StrikePose(enermy, 3);
            Drop(fakeHurtObjects.at(0));
            After(2, [] { Win(); });
        } else if (!isTooLate) {
            Tween().Kill(this);
            TweenSequence away = Tween().Sequence().Keyed(this);
            Pose(away, 2).Append(Tween().LocalMoveX(enermy, -1, 2.25f).Linear());
            Pose(away, 3).Interval(1).Call([this] {
                SetLocalAngleY(enermy, -90);
                StrikePose(enermy, 2);
            });
            away.Append(Tween().LocalMoveX(enermy, -10, 3.75f).Linear()).Call([] { Lose(); });
        }
    }
};

REGISTER_COMPONENT(Stage170)

}  // namespace
