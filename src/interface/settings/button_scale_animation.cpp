#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace {

/// Makes its object pulse about the size that it has, to draw the eye.
class ButtonScaleAnimation final : public Component {
    Vec3 _restScale{1};
    TweenHandle _pulse;

    void Enabled() override {
        _restScale = Object()->LocalScale();
        Object()->SetLocalScale(_restScale * 0.95f);
        _pulse = Tween()
                     .Scale(Object(), _restScale * 1.05f, 0.4f)
                     .Linear()
                     .Looped(kEndless, LoopStyle::BackAndForth)
                     .Unscaled()
                     .Keyed(Object());
    }

    void Disabled() override {
        _pulse.Kill();
        Object()->SetLocalScale(_restScale);
    }
};

REGISTER_COMPONENT(ButtonScaleAnimation)

}  // namespace
