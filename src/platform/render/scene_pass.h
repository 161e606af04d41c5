#pragma once

#include <optional>

#include "platform/render/card_pass.h"
#include "platform/render/render_target.h"
#include "platform/render/shadow_map.h"

struct Blur;

/// Draws the world as one camera sees it: shadows, solids, sky, what is see-through, sprites and labels,
/// and last the outline round the play pieces.
class ScenePass {
public:
    ScenePass();

    // Both return their number of draw calls.
    int Draw(const SceneView& view, const RenderTarget& target);
    int ApplyBlur(const Blur& blur, const RenderTarget& picture);

private:
    const GlProgram& MeshProgramFor(const SceneView& view);
    void Use(const GlProgram& program, const SceneView& view) const;
    const MultisampleTarget& CanvasOf(glm::ivec2 size);
    void DrawSky(const Atmosphere& air) const;
    void DrawOutlined(const MultisampleTarget& canvas, const RenderTarget& target);
    void CoverScreen() const;
    /// One pass of the blur: the mean of four taps, so many texels out along the diagonals.
    void FourTapCone(const RenderTarget& source, const RenderTarget& dest, float texels) const;

    GlProgram _meshProgram;
    /// Few stages have lamps, and the rest should not pay for them.
    std::optional<GlProgram> _lampProgram;
    /// Takes no shadows, lamps or highlights, which the wash would hide and which are most of a pixel's cost.
    GlProgram _distantProgram;
    GlProgram _skyProgram;
    GlProgram _outlineProgram;
    std::optional<GlProgram> _blurProgram;
    GlVertexArray _noVertices;

    MeshBatches _batches;
    ShadowMap _shadows;
    CardPass _cards;
    std::vector<MultisampleTarget> _canvases;
    RenderTarget _resolved{{1, 1}};
};
