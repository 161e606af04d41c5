#pragma once

#include "engine/assets/template.h"
#include "engine/physics/collider.h"

/// A tower of blocks that unseen bounds hold upright, and the tools that build one.
class BlockSpawner final : public Component {
public:
    /// Lets the tower topple.
    void ClearBounds();

    /// Stacks blocks over itself, ten a second.
    void RunConfig();
    /// Drops blocks from a height of 10, at random places within its radius.
    void RunRandom();
    /// Destroys the blocks that it built.
    void DeleteAll();
    /// Makes its children lighter with height, nine to a storey.
    void SetBatchBodyMass();

private:
    Routine Build(std::function<Vec3(int index)> placeOf);

    List<Template> _blockTemplates;
    List<Ref<Collider>> _colliders;
    float _radius = 1.5f;
    int _numberOfBlocks = 15;
    Vec3 _startPoint{};
    FIELDS(_blockTemplates, _colliders, _radius, _numberOfBlocks, _startPoint)
    CALLS(ClearBounds, RunConfig, RunRandom, DeleteAll, SetBatchBodyMass)

    std::vector<Ref<SceneObject>> _tempList;
};
