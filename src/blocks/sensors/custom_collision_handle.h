#pragma once

#include "blocks/sensors/base_activable_object.h"
#include "engine/physics/collider.h"

/// Passes its object's contacts on, also before the first tap. Scripts assign the handlers with `Set`.
class CustomCollisionHandle final : public BaseActivableObject {
public:
    // The scene object is the sensor's own.
    Event<Ref<Collider>, Ref<SceneObject>> onTriggerEnterEvent;
    Event<Ref<Collider>, Ref<SceneObject>> onTriggerExitEvent;
    Event<Collision, Ref<SceneObject>> onCollisionEnterEvent;
    Event<Collision> onCollisionExitEvent;

private:
    void TriggerEnter(Ref<Collider> other) override;
    void TriggerExit(Ref<Collider> other) override;
    void CollisionEnter(const Collision& hit) override;
    void CollisionExit(const Collision& hit) override;

    bool _useTrigger = false;
    bool _useCollision = false;
    FIELDS(_useTrigger, _useCollision)
};
