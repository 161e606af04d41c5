#include "stages/script.h"

namespace {

/// The villain paces to and fro. A shot drops the bomb, which kills him if he is near where it lands.
class Stage_F117 final : public Component {
    static constexpr float kTurningX = 4;
    static constexpr float kLegSeconds = 4;
    static constexpr float kLandingY = 0.5f;
    static constexpr float kFallSecondsPerUnit = 0.05f;
    static constexpr float kBlastReach = 4.5f;

    Ref<SwitchObject> Bomb;
    Ref<Enermy> Enemy;
    FIELDS(Bomb, Enemy)

    void Enabled() override {
        ListenWhileEnabled(Bomb->SwitchEvent, &Stage_F117::Drop);
        ListenWhileEnabled(TapToStart::TapOnObj, &Stage_F117::StartGame);
    }

    void StartGame() {
        Enemy->WalkSAnimation();
        Move(1);
    }

    /// `side` is 1 for the leg to the right, and -1 for the way back.
    void Move(float side) {
        Face(Enemy, side * 90);
        Tween().LocalMoveX(Enemy, side * kTurningX, kLegSeconds).Linear().OnComplete([this, side] { Move(-side); });
    }

    void Drop(bool, Ref<SceneObject> bomb) {
        const float seconds = bomb->LocalPosition().y * kFallSecondsPerUnit;
        Tween().LocalMoveY(bomb, kLandingY, seconds).Linear().OnComplete([this, bomb] { Explode(bomb); });
    }

    void Explode(Ref<SceneObject> bomb) {
        BlowUp(bomb, kAboveAndInFront);
        PlayBlastSound();
        if (DistanceBetween(bomb, Enemy) >= kBlastReach) return;
        Tween().Kill(TransformOf(Enemy));
        Enemy->GameClear(true);
    }
};

REGISTER_COMPONENT(Stage_F117)

}  // namespace
