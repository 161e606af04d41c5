#pragma once

#include "engine/physics/rigid_body.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

/// A zone that catches the stand-in body whose name holds "FakePlayer": it holds the body where it is, and tells
/// whoever listens, each time, whether this is the left zone.
class FakeDropTrigger92 final : public Component {
public:
    static inline Event<bool> OnEnemyDrop;

private:
    void TriggerEnter(Ref<Collider> other) override;

    Ref<RigidBody> _fakeBody;
    bool isLeft = false;
    FIELDS(_fakeBody, isLeft)
};
