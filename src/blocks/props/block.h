#pragma once

#include "blocks/props/block_spawner.h"
#include "blocks/switches/switch_object.h"

/// One block of a tower. Shooting it lets the tower topple, and it falls faster than gravity alone would make it.
class Block final : public SwitchObject {
public:
    Ref<BlockSpawner> blockSpawner;
    /// It clears the bounds when it reaches one, and passes that on to the blocks that it hits.
    bool active = false;

    /// Makes a copy of itself as its own child.
    void RunConfig();
    Vec3 GetWorldPositionOnPlane(Vec2 screenPoint, float z) const;

private:
    FIELDS(active)
    OPTIONAL_FIELDS(blockSpawner)
    CALLS(RunConfig)

    void FirstActive() override;
    void Frame() override;
    void CollisionEnter(const Collision& hit) override;
    void CheckSwitchStatus() override;

    Ref<RigidBody> _body;
};

/// An unseen wall round a tower. A fragment or an active block that hits it clears them all.
class Bound final : public Component {
    void CollisionEnter(const Collision& hit) override;

    Ref<BlockSpawner> _blockSpawner;
    FIELDS(_blockSpawner)
};
