#pragma once

#include "engine/physics/rigid_body.h"

/// On a target: swaps in a separate ragdoll when he tips over, and kills him when a killing object strikes him.
class FallDetection final : public Component {
public:
    Ref<RigidBody> RagDollBody;

    /// Tipping over is not recorded.
    bool IsFalling() const { return false; }

private:
    FIELDS(RagDollBody)

    void Frame() override;
    void CollisionEnter(const Collision& hit) override;
};
