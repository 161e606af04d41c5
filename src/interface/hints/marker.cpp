#include "engine/tween/tween_component.h"

namespace {

/// Starts its object's scale tween afresh each time it is shown.
class Marker final : public Component {
    void Enabled() override {
        if (const Ref<ScaleTween> pulse = Get<ScaleTween>()) pulse->Replay();
    }
};

REGISTER_COMPONENT(Marker)

}  // namespace
