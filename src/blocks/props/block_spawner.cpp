/*
 * Builds a tower block by block in one shared routine, which takes each block's place from a
 * function that the caller supplies. Each block is remembered for later deletion and linked back
 * here, so that it can clear the bounds itself. Mass setting instead goes by the order of the
 * object's children.
 */
#include "blocks/props/block_spawner.h"

#include "blocks/props/block.h"
#include "engine/base/random.h"
#include "engine/physics/rigid_body.h"

REGISTER_COMPONENT(BlockSpawner)

namespace {

constexpr float kBlockHeight = 0.5f;
constexpr int kBlocksInAStorey = 9;

}  // namespace

void BlockSpawner::ClearBounds() {
    for (const Ref<Collider> bound : _colliders) {
        if (bound) bound->SetEnabled(false);
    }
}

void BlockSpawner::RunConfig() {
    Start(Build([this](int index) { return Object()->Position() + Vec3(0, kBlockHeight * index, 0); }));
}

void BlockSpawner::RunRandom() {
    Start(Build([this](int) {
        const Vec3 centre = Object()->Position();
        const float x = Random::Range(centre.x - _radius, centre.x + _radius);
        const float z = Random::Range(centre.z - _radius, centre.z + _radius);
        return Vec3(x, 10, z);
    }));
}

void BlockSpawner::DeleteAll() {
    for (const Ref<SceneObject> block : _tempList) Destroy(block);
    _tempList.clear();
}

void BlockSpawner::SetBatchBodyMass() {
    for (int index = 0; index < Object()->ChildCount(); ++index) {
        // The integer division comes first, so children 0 to 8 share a storey and child 9 starts
        // the next. With the object at y = 1, child 9 gets height 1.5 and a mass of about 0.67.
        const float height = (index / kBlocksInAStorey) * kBlockHeight + Object()->Position().y;
        // At a height of zero or below, 0.25 stands in, which gives a mass of 4 and avoids
        // dividing by zero.
        if (const auto body = Object()->Child(index)->Get<RigidBody>())
            body->SetMass(1 / (height > 0 ? height : 0.25f));
    }
}

Routine BlockSpawner::Build(std::function<Vec3(int index)> placeOf) {
    if (_blockTemplates.empty()) co_return;
    for (int index = 0; index < _numberOfBlocks; ++index) {
        const Vec3 place = placeOf(index);
        const Template& kind = _blockTemplates[Random::Range(0, static_cast<int>(_blockTemplates.size()))];
        const Ref<SceneObject> block = kind.PlaceAt(place, Object());
        block->SetRotation(kNoRotation);
        Show(block);
        // Each template must carry a Block, since the result is used unchecked.
        block->Get<Block>()->blockSpawner = this;
        _tempList.push_back(block);
        co_await Seconds(0.1f);
    }
}
