/*
 * Active blocks pass their flag on to the blocks they touch, and a Bound struck by an active block
 * or a fragment has the spawner clear the bounds. A block's own switch check clears them too,
 * without any contact.
 */
#include "blocks/props/block.h"

#include "blocks/actions.h"
#include "framework/layers.h"

REGISTER_COMPONENT(Block)
REGISTER_COMPONENT(Bound)

namespace {

bool IsActiveBlock(Ref<SceneObject> object) {
    const Ref<Block> block = object->Get<Block>();
    return block && block->active;
}

}  // namespace

void Block::RunConfig() {
    Copy(Object(), Object())->SetLocalPosition({});
}

Vec3 Block::GetWorldPositionOnPlane(Vec2 screenPoint, float z) const {
    return ScreenPointOnPlane(screenPoint, z);
}

void Block::FirstActive() {
    _body = Get<RigidBody>();
    _body->SetDrag(0);
    _body->SetSpinDrag(0);
}

void Block::Frame() {
    Vec3 velocity = _body->Velocity();
    // While time stands still no step takes the torque, and it would pile up.
    if (glm::length(velocity) <= 1 || velocity.y >= 0 || Time::Delta() == 0) return;
    // Only a block already falling faster than 1 gets here. A frame of 0.02 s adds 0.5 of downward
    // speed.
    velocity.y -= Time::Delta() * 25;
    _body->SetVelocity(velocity);
    _body->AddTorque(velocity * 50.0f, Push::Acceleration);
}

void Block::CollisionEnter(const Collision& hit) {
    // Contact only ever sets the flag, so activity spreads from block to block and is not lost on
    // the way.
    if (IsActiveBlock(hit.object)) active = true;
}

void Block::CheckSwitchStatus() {
    SwitchObject::CheckSwitchStatus();
    if (blockSpawner) blockSpawner->ClearBounds();
}

void Bound::CollisionEnter(const Collision& hit) {
    const bool fallingBlock = hit.object->Layer() == Layers::DESTROYABLE_OBJECT && IsActiveBlock(hit.object);
    if (fallingBlock || IsFragment(hit.object)) _blockSpawner->ClearBounds();
}
