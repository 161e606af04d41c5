#include "engine/physics/collider.h"

namespace {

/// Destroys its object some time after it is first shown.
class AutoDestroy final : public Component {
    float _duration = 1;
    FIELDS(_duration)

    void FirstActive() override {
        After(_duration, [this] { Destroy(Object()); });
    }
};

/// Sends whatever enters it to another place.
class Warp final : public Component {
    Ref<SceneObject> target;
    FIELDS(target)

    void TriggerEnter(Ref<Collider> other) override {
        Log::Debug("Warp {}", other->Object()->Name());
        other->Object()->SetPosition(target->Position());
    }
};

/// Changes the length of the physics step for as long as it is enabled.
class CustomFixedDeltaTime final : public Component {
    static constexpr float defaultFixedDeltaTime = 0.02f;

    float _fixedDeltaTime = 0.04f;
    FIELDS(_fixedDeltaTime)

    void Enabled() override { Time::SetPhysicsStep(_fixedDeltaTime); }
    void Disabled() override { Time::SetPhysicsStep(defaultFixedDeltaTime); }
};

/// Marks an object.
class Tagged final : public Component {};

REGISTER_COMPONENT(AutoDestroy)
REGISTER_COMPONENT(Warp)
REGISTER_COMPONENT(CustomFixedDeltaTime)
REGISTER_COMPONENT(Tagged)

}  // namespace
