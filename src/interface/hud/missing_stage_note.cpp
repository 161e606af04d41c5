#include "core/common_define.h"
#include "engine/assets/addresses.h"
#include "engine/scene/component.h"

namespace {

/// Tells the player why the stage is empty, at a position that has no template.
class MissingStageNote final : public Component {
    Ref<SceneObject> _note;
    FIELDS(_note)

    void Created() override {
        const int stage = CommonDefine::GetStageIndexByOrder(CommonDefine::CurrentStage());
        Addresses::Locate(CommonDefine::StageAddress(stage), this, [this](bool found) { _note->SetActive(!found); });
    }
};

REGISTER_COMPONENT(MissingStageNote)

}  // namespace
