/*
 * Queues a shared model under its object's drawn matrix, while the bounds use the world matrix and
 * box the already boxed mesh.
 */
#include "engine/visual/mesh_renderer.h"

#include "engine/assets/template.h"
#include "engine/visual/draw_list.h"

Bounds MeshRenderer::WorldBounds() const {
    return Transformed(_model.GetMesh().bounds, Object()->WorldMatrix());
}

void MeshRenderer::Draw(DrawList& list) const {
    list.solids.push_back({_model, Object()->DrawnMatrix(), _material, _shadows});
}

REGISTER_COMPONENT(MeshRenderer)
REGISTER_SHORTHAND(model, "{MeshRenderer: {model: $value}}")
