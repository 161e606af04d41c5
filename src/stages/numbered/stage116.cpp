#include "stages/shared/box_trigger.h"
#include "stages/shared/lever_bar.h"

REGISTER_COMPONENT(BoxTrigger116)

namespace {

/// A lever slides a ram along its rail, one way and then back, to shove a target off each end of the roof.
class Stage116 final : public LeverBar {
    int _deadCount = 0;
    FIELDS(_deadCount)

    void Enabled() override {
        LeverBar::Enabled();
        ListenWhileEnabled(Enermy::Dead, &Stage116::Enermy_Dead);
    }

    void Lever_SwitchEvent(bool isOn, Ref<SceneObject>) override {
        Tween().Kill(_leverbar);
        Tween().Kill(_bar);
        const float handle = AngleOf(_leverbar);
        // A line that this stage has always logged; it stays.
        Log::Info("lever at {}", handle);
        const float seconds = SwingSeconds(isOn ? -45.0f : 225.0f, handle);
        Tween().LocalMoveX(_bar, isOn ? 3.6f : -3.6f, seconds).Linear().Keyed(_bar);
        Tween().LocalRotate(_leverbar, {0, 0, isOn ? -45.0f : 45.0f}, seconds).Linear().Keyed(_leverbar);
    }

    void Enermy_Dead() {
        if (++_deadCount == 2) Invoke(this, 2, [] { Win(); });
    }
};

REGISTER_COMPONENT(Stage116)

}  // namespace
