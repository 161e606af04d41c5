#include "engine/scene/scenes.h"
#include "engine/system.h"
#include "engine/ui/ui_label.h"
#include "engine/visual/camera.h"
#include "framework/names.h"

namespace {

/// The field of view that was last chosen. It outlives scenes.
struct ChosenZoom {
    std::optional<float> degrees;
};

/// Lets a developer try out other fields of view, a degree at a time.
class DebugZoom final : public Component {
    Ref<UILabel> _zoomTextValue;
    FIELDS(_zoomTextValue)

    Ref<Camera> _gameCamera;
    bool _isInited = false;

    void Created() override { Listen(Scenes::Loaded(), &DebugZoom::OnSceneLoaded); }

    void OnSceneLoaded(std::string /*name*/, bool /*added*/) {
        if (Scenes::CurrentName() == SceneName::GAME) _gameCamera = Camera::Main();
    }

    void Frame() override {
        if (_gameCamera && !std::exchange(_isInited, true)) Zoom(0);
    }

    void OnIncreaseZoom() { Zoom(1); }
    void OnDecreaseZoom() { Zoom(-1); }
    CALLS(OnIncreaseZoom, OnDecreaseZoom)

    void Zoom(float change) {
        if (!_gameCamera) return;
        std::optional<float>& degrees = PerRun<ChosenZoom>().degrees;
        degrees = degrees.value_or(_gameCamera->FieldOfView()) + change;
        _gameCamera->SetFieldOfView(*degrees);
        _zoomTextValue->SetText(fmt::format("Zoom: {}", *degrees));
    }
};

REGISTER_COMPONENT(DebugZoom)

}  // namespace
