#pragma once

#include "engine/physics/rigid_body.h"

/// A zone that reports objects tagged "Player". It can also drop a body or shut a door, and then hides itself.
class TriggerWithPlayer final : public Component {
public:
    enum class ActiveType { None, ActiveBody, CloseDoor };

    /// True on entering and false on leaving, with the object that did.
    Event<bool, Ref<SceneObject>> TriggerPlayer;

    void CheckActive();

private:
    void TriggerEnter(Ref<Collider> other) override;
    void TriggerExit(Ref<Collider> other) override;

    ActiveType activeType = ActiveType::None;
    Ref<RigidBody> _activeBody;
    Ref<SceneObject> Door;
    FIELDS(activeType)
    OPTIONAL_FIELDS(_activeBody, Door)
    CALLS(CheckActive)
};
