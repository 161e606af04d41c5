#include "engine/visual/camera.h"

namespace {

/// Blurs the picture of the camera on its object, so that drops run together into a liquid.
class FluidRenderer final : public Component {
    /// Passes over a picture of a quarter of the size.
    int iterations = 3;
    /// How many texels further each pass reaches.
    float blurSpread = 0.6f;
    FIELDS(iterations, blurSpread)

    void Enabled() override { Get<Camera>()->SetBlur({iterations, blurSpread}); }

    void Disabled() override {
        if (const auto camera = Get<Camera>()) camera->ClearBlur();
    }
};

REGISTER_COMPONENT(FluidRenderer)

}  // namespace
