#include "stages/script.h"

namespace {

/// One shot: the floor under the target gives way, and he slides down into what lies beneath it.
class Stage203 final : public Component {
    static constexpr float kSlideDepth = 1;
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr Vec3 kTilted{0, 180, -30};

    Ref<Enermy> enermy;
    Ref<SwitchObject> switchObject;
    FIELDS(enermy, switchObject)

    void Created() override { SetShots(1); }

    void Enabled() override { ListenWhileEnabled(switchObject->SwitchEvent, &Stage203::FloorBreak); }

    void FloorBreak() {
        Tween()
            .Sequence()
            .Keyed(this)
            .Append(Tween().LocalMoveY(enermy, kSlideDepth, kSlideSeconds).Linear())
            .Join(Tween().Rotate(enermy, kTilted, kSlideSeconds).Linear());
    }
};

REGISTER_COMPONENT(Stage203)

}  // namespace
