/*
 * Adjusts its camera once, when first active, and only on a tall screen.
 */
#include "engine/visual/camera.h"
#include "interface/fitting/multi_resolution_ui.h"

namespace {

/// Widens its camera's view on a tall screen.
class MultiResolutionCamera final : public Component {
    void FirstActive() override {
        if (!MultiResolutionUI::IsIPhoneX()) return;
        const Ref<Camera> camera = Get<Camera>();
        if (camera->IsOrthographic()) {
            // A size of 5 at a scale of 1.2 becomes 6. The factor multiplies the present size, so
            // a second run would widen it again.
            camera->SetOrthographicSize(camera->OrthographicSize() * MultiResolutionUI::GetDeviceScale());
        } else {
            camera->SetFieldOfView(MultiResolutionUI::kTallFieldOfView);
        }
    }
};

REGISTER_COMPONENT(MultiResolutionCamera)

}  // namespace
