#pragma once

#include "engine/visual/mesh_renderer.h"

/// Shows a tube along points in the world: a rope, a wire, a beam. It takes its material as any mesh does.
class LineRenderer final : public MeshRenderer {
public:
    using Strand = std::vector<Vec3>;

    void SetPoints(Strand points) { _strands = {std::move(points)}; }
    /// Several pieces with gaps between them, as of a torn rope.
    void SetStrands(std::vector<Strand> strands) { _strands = std::move(strands); }
    const std::vector<Strand>& Strands() const { return _strands; }
    void SetRadius(float radius) { _radius = radius; }
    void SetColor(Color color) { _color = color; }
    void SetTwisted(bool twisted) { _twisted = twisted; }

    Bounds WorldBounds() const override { return BuildMesh().bounds; }
    void Draw(DrawList& list) const override;

private:
    Mesh BuildMesh() const;

    List<Strand> _strands;
    float _radius = 0.07f;
    Color _color{0.878f, 0.753f, 0.541f};
    /// Shows the spiral lay of a rope.
    bool _twisted = true;
    FIELDS(_strands, _color, _twisted)
    POSITIVE_FIELDS(_radius)
};
