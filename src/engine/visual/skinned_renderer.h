#pragma once

#include "engine/visual/mesh_renderer.h"

/// Shows a whole character. Each shape follows its bone, found by name below the renderer's parent.
class SkinnedRenderer final : public MeshRenderer {
public:
    /// The mesh as it is posed now, in world space.
    Mesh PosedMesh() const;
    Bounds WorldBounds() const override { return PosedMesh().bounds; }
    void Draw(DrawList& list) const override;

private:
    /// A bone that is gone has a matrix of zero scale. A hidden one still carries its shapes.
    std::vector<Mat4> BoneMatrices(bool drawn) const;

    mutable Model _boundModel;
    mutable std::vector<Ref<SceneObject>> _bones;
};
