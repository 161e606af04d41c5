#include "core/singleton.h"
#include "engine/visual/camera.h"
#include "interface/hints/hint_indicator.h"

namespace {

/// A stage's own call to take back the first hint marker, once its moment has passed.
class Stage129Singleton final : public Singleton<Stage129Singleton> {
public:
    void HideAim() { HintIndicator::HideAimByIndex(1); }

private:
    Ref<Camera> mainCamera;
    OPTIONAL_FIELDS(mainCamera)
    CALLS(HideAim)
};

REGISTER_COMPONENT(Stage129Singleton)

}  // namespace
