#include "interface/hints/hint_aim.h"
#include "stages/script.h"

namespace {

/// One shot at a balloon, timed to a motion that goes to and fro, drops its bomb. The hint flashes at the right moment.
class Stage_F115 final : public Component {
    static constexpr float kFlashSeconds = 1.5f;

    Ref<SwitchObject> Ballon;
    Ref<RopeLine> Rope;
    Ref<RigidBody> Bomb;
    Ref<SceneObject> Handle;
    Ref<TweenComponent> Anim;
    Ref<HintAim> Aim;
    FIELDS(Ballon, Rope, Bomb, Handle, Anim, Aim)

    RoutineHandle _flashing;

    void Enabled() override {
        ListenWhileEnabled(Ballon->SwitchEvent, &Stage_F115::Drop);
        SetShots(1);
        ListenWhileEnabled(TapToStart::TapOnObj, &Stage_F115::StartGame);
    }

    void StartGame() {
        Anim->PlayForward();
        _flashing = Repeat(0, 2 * Anim->Duration(), [this] { ShowHInt(); });
    }

    void ShowHInt() {
        Tween()
            .Sequence()
            .Interval(0.75f * Anim->Duration())
            .Call([this] { Aim->ForceShowAim(); })
            .Interval(kFlashSeconds)
            .Call([this] { Aim->HideAim(); });
    }

    void Drop() {
        _flashing.Stop();
        PopBalloon(Ballon, Rope);
        IgnoreRopes(Bomb);
        Hide(Handle);
    }
};

REGISTER_COMPONENT(Stage_F115)

}  // namespace
