#include "engine/scene/component.h"

namespace {

/// On a hidden effect that a person carries until his death. It appears in the world, unturned, and stays there
/// wherever he goes.
class Aftermath final : public Component {
    /// A place in the world; otherwise it is `offset` from his feet, along the world's axes.
    std::optional<Vec3> _at;
    Vec3 _offset{};
    FIELDS(_at, _offset)

    void Appear() {
        const Ref<SceneObject> person = Object()->Parent();
        Object()->SetParent(person->Parent());
        Object()->SetPosition(_at.value_or(person->Position() + _offset));
        Object()->SetAngles({});
        Show(Object());
    }
    CALLS(Appear)
};

REGISTER_COMPONENT(Aftermath)

}  // namespace
