#pragma once

#include "platform/render/mesh_batches.h"
#include "platform/render/scene_view.h"

/// The scene's depth as the sun sees it.
class ShadowMap {
public:
    ShadowMap();

    /// Returns the number of draw calls.
    int Draw(const SceneView& view, const MeshBatches& batches);
    /// Hands the last drawing to the mesh shader in use.
    void Feed(const GlProgram& program) const;

private:
    GlProgram _program;
    GlTexture _depth;
    GlFramebuffer _framebuffer;
    Mat4 _toMap{1};
    float _texelInWorld = 0;
};
