#include "stages/script.h"

namespace {

/// A thief walks to a pile of diamonds and carries one off along his escape path, which loses if he gets to its end.
/// Shooting the diamond in his hand breaks it off: he stops, is startled, and goes back for the next. The first tap
/// also sets the spikes moving, which may catch him on his way.
class StageI94 final : public Component {
    static constexpr Vec3 kBesidePile{0.6f, 0, 0};
    static constexpr float kSecondsPerUnit = 0.5f;

    Ref<Animator> TargetAnimator;
    Ref<TweenComponent> Spike;
    /// The pile: only its place is read.
    Ref<SwitchObject> DiamonTemplate;
    Ref<SceneObject> TargetHand;
    Ref<SwitchObject> CurrentDiamond;
    Ref<SceneObject> DangerourMark;
    RoutineHandle GetDiamonCour;
    /// Taken in order, and hidden until then.
    List<Ref<SwitchObject>> ListDiamond;
    /// The hint markers of the diamonds, by their places in the list.
    List<Ref<SceneObject>> ListHintAim;
    int CurrentDiamondGet = 0;
    FIELDS(TargetAnimator, Spike, DiamonTemplate, TargetHand, DangerourMark, ListDiamond, ListHintAim,
           CurrentDiamondGet)
    OPTIONAL_FIELDS(CurrentDiamond)

    Ref<SceneObject> Target() const { return TargetAnimator->Object(); }

    void Enabled() override {
        ListenWhileEnabled(TapToStart::TapOnObj, &StageI94::ActiveStage);
        ListenWhileEnabled(Target()->Get<Enermy>()->OnDead, &StageI94::TargetDead);
    }

    void FirstActive() override {
        DangerourMark->SetLocalScale({});
        ChangeTargetAnimation(3);
        Listen(Target()->Get<ObjectMovement>()->MoveDone, [] { Lose(); });
    }

    void Frame() override {
        if (CurrentDiamond) CurrentDiamond->Object()->SetPosition(TargetHand->Position());
    }

    void ChangeTargetAnimation(int value) { StrikePose(Target(), value); }

    void ActiveStage() {
        Spike->PlayForward();
        GetDiamonCour = Start(GetDiamond(false));
    }

    Routine GetDiamond(bool shouldShowDange) {
        if (shouldShowDange) {
            ShowDangeMark();
            co_await Seconds(0.5f);
        }
        co_await Seconds(0.5f);
        const Vec3 pile = DiamonTemplate->Object()->Position() + kBesidePile;
        const float seconds = kSecondsPerUnit * Distance(Target()->Position(), pile);
        ChangeTargetAnimation(2);
        Tween().MoveX(Target(), pile.x, seconds).Linear().Keyed(this);
        Tween().LocalRotate(Target(), {0, -90, 0}, seconds / 2).Keyed(TweenKey{});
        co_await Seconds(seconds);
        ChangeTargetAnimation(4);
        co_await Seconds(0.5f);
        // With every diamond gone he stays at the pile.
        if (CurrentDiamondGet >= static_cast<int>(ListDiamond.size())) co_return;
        CurrentDiamond = ListDiamond[CurrentDiamondGet++];
        Show(CurrentDiamond);
        ListenWhileEnabled(CurrentDiamond->SwitchEvent, &StageI94::DiamondGetBroke);
        Target()->Get<ObjectMovement>()->MovePathManual();
        ChangeTargetAnimation(9);
        HintIndicator::ShowAimByIndex(CurrentDiamondGet);
    }

    void DiamondGetBroke() {
        const int index = IndexOf(ListDiamond, CurrentDiamond->Object());
        if (index >= 0 && index < static_cast<int>(ListHintAim.size())) ListHintAim[index]->SetActive(false);
        CurrentDiamond->SwitchEvent.Remove(this, &StageI94::DiamondGetBroke);
        CurrentDiamond = {};
        Target()->Get<ObjectMovement>()->StopMove();
        ChangeTargetAnimation(3);
        GetDiamonCour = Start(GetDiamond(true));
    }

    void ShowDangeMark() {
        Tween().Scale(DangerourMark, {1.4f, 1.3f, 1.3f}, 0.2f).Linear().Keyed(TweenKey{}).OnComplete([this] {
            Tween().Scale(DangerourMark, {1.1f, 1, 1}, 0.1f).Linear().Keyed(TweenKey{});
        });
        Tween().DelayedCall(1, [this] { DangerourMark->SetLocalScale({}); }).Keyed(this);
    }

    void TargetDead() {
        Target()->Get<ObjectMovement>()->StopMove();
        GetDiamonCour.Stop();
        Tween().Kill(this);
        if (!CurrentDiamond) return;
        // The dropped diamond can no longer be broken off him.
        CurrentDiamond->SwitchEvent.Remove(this, &StageI94::DiamondGetBroke);
        CurrentDiamond->Object()->Add<RigidBody>();
        CurrentDiamond = {};
    }
};

REGISTER_COMPONENT(StageI94)

}  // namespace
