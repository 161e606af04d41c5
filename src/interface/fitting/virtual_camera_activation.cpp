#include "blocks/movement/controlable.h"
#include "engine/visual/camera.h"
#include "engine/visual/virtual_camera.h"
#include "interface/fitting/multi_resolution_ui.h"

namespace {

/// Lets its virtual camera take the main camera over, from the start or when it is told to.
class VirtualCameraActivation final : public Component, public IControlable {
    bool _playOnAwake = true;
    FIELDS(_playOnAwake)

    Ref<CameraDirector> _vcamBrain;

    void Created() override {
        if (const Ref<Camera> camera = Camera::Main()) _vcamBrain = camera->Get<CameraDirector>();
        if (MultiResolutionUI::IsIPhoneX()) Get<VirtualCamera>()->SetFieldOfView(MultiResolutionUI::kTallFieldOfView);
        if (!_playOnAwake) Enable(false);
    }

    void FirstActive() override {
        if (_playOnAwake) Enable(true);
    }

    void Enable(bool enable) override {
        if (_vcamBrain) _vcamBrain->SetEnabled(enable);
    }

    CALLS(Enable)
};

REGISTER_COMPONENT(VirtualCameraActivation)

}  // namespace
