#include "engine/scene/component.h"

namespace {

/// An author's note of what is meant to take this object's place. The game does not read it.
class Helper final : public Component {
    Ref<SceneObject> ReplaceByObject;
    FIELDS(ReplaceByObject)
};

REGISTER_COMPONENT(Helper)

}  // namespace
