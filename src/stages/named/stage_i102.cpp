#include "stages/script.h"

namespace {

/// A villain stands on the top of three floors that a shot breaks. Knocked down through floors that are already gone,
/// he falls ever faster and dies on the ground; once he has landed on a floor that holds, no fall is long enough.
class StageI102 final : public Component {
    static constexpr int kStandingPose = 3;
    static constexpr int kFallingPose = 7;
    /// He stands this far above a floor's middle: half its thickness.
    static constexpr float kStandAbove = 0.35f;
    static constexpr float kFirstFallSeconds = 0.3f;
    /// The time of a fall that goes on at once, by whether the fall has been unbroken since the top.
    static constexpr std::array<float, 2> kOnwardSeconds{0.3f, 0.2f};

    Ref<SwitchObject> FloorF1;
    Ref<SwitchObject> FloorF2;
    Ref<SwitchObject> FloorF3;
    Ref<SceneObject> GroundFloor;
    Ref<Enermy> Target;
    FIELDS(FloorF1, FloorF2, FloorF3, GroundFloor, Target)

    Ref<Animator> TargetAnimator;
    /// 3 the top, 2 the middle, 1 the lowest floor, 0 the ground: where he stands, or what he falls from.
    int FloorTargetLandingOn = 3;
    float Floor1Pos = 0;
    float Floor2Pos = 0;
    bool IsFloor1Broke = false;
    bool IsFloor2Broke = false;
    bool IsFallCombo = true;

    void FirstActive() override {
        Floor1Pos = FloorF1->Object()->Position().y;
        Floor2Pos = FloorF2->Object()->Position().y;
        TargetAnimator = AnimatorOf(Target);
    }

    void Enabled() override {
        ListenWhileEnabled(FloorF1->SwitchEvent, &StageI102::Floor1Break);
        ListenWhileEnabled(FloorF2->SwitchEvent, &StageI102::Floor2Break);
        ListenWhileEnabled(FloorF3->SwitchEvent, &StageI102::Floor3Break);
    }

    void Floor3Break() {
        IsFallCombo = true;
        StrikePose(Target, kFallingPose);
        TargetFall(kFirstFallSeconds);
    }

    void Floor2Break() {
        IsFloor2Broke = true;
        if (FloorTargetLandingOn != 2) return;
        StrikePose(Target, kFallingPose);
        TargetFall(kFirstFallSeconds);
    }

    void Floor1Break() {
        IsFloor1Broke = true;
        if (FloorTargetLandingOn != 1) return;
        StrikePose(Target, kFallingPose);
        TargetFall(kFirstFallSeconds);
    }

    Vec3 GetNextFallPosition() const {
        Vec3 at = Target->Object()->Position();
        switch (FloorTargetLandingOn) {
            case 3: at.y = Floor2Pos + kStandAbove; break;
            case 2: at.y = Floor1Pos + kStandAbove; break;
            case 1: at.y = GroundFloor->Position().y + kStandAbove; break;
            default: break;
        }
        return at;
    }

    void TargetFall(float seconds) {
        Tween()
            .Move(Target->Object(), GetNextFallPosition(), seconds)
            .Eased(Ease::Linear)
            .Keyed(this)
            .OnComplete([this] { Land(); });
    }

    void Land() {
        const int from = FloorTargetLandingOn--;
        const float onward = kOnwardSeconds[IsFallCombo ? 1 : 0];
        switch (from) {
            case 3:
            case 2:
                if (from == 3 ? IsFloor2Broke : IsFloor1Broke) return TargetFall(onward);
                IsFallCombo = false;
                StrikePose(Target, kStandingPose);
                break;
            case 1:
                if (IsFallCombo) {
                    Target->GameClear(true);
                } else {
                    StrikePose(Target, kStandingPose);
                }
                break;
            default: break;
        }
    }
};

REGISTER_COMPONENT(StageI102)

}  // namespace
