/*
 * Poses a mesh by moving each vertex with the matrix of one bone, taken from its surface.
 * BoneMatrices finds the bones by name when the model changes and keeps them in the order of the
 * mesh's bone list, as surfaces refer to them by index.
 */
#include "engine/visual/skinned_renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/visual/draw_list.h"

std::vector<Mat4> SkinnedRenderer::BoneMatrices(bool drawn) const {
    if (_boundModel != GetModel()) {
        _boundModel = GetModel();
        _bones.clear();
        const Ref<SceneObject> rig = Object()->Parent() ? Object()->Parent() : Object();
        for (const std::string& name : _boundModel.GetMesh().bones) {
            _bones.push_back(rig->FindDescendant(name));
            if (!_bones.back()) Log::Warning("{} has no bone \"{}\"", rig->Path(), name);
        }
    }
    // A lost bone keeps its place in the list, so the later indices still match, and its shapes
    // shrink to a point.
    const Mat4 collapsed = glm::scale(Object()->WorldMatrix(), Vec3(0));
    std::vector<Mat4> matrices;
    for (const Ref<SceneObject> bone : _bones) {
        matrices.push_back(!bone ? collapsed : drawn ? bone->DrawnMatrix() : bone->WorldMatrix());
    }
    return matrices;
}

Mesh SkinnedRenderer::PosedMesh() const {
    const Mesh& mesh = GetModel().GetMesh();
    const std::vector<Mat4> bones = BoneMatrices(false);
    Mesh posed{.indices = mesh.indices, .surfaces = mesh.surfaces};
    for (const MeshVertex& vertex : mesh.vertices) {
        const int bone = mesh.surfaces[vertex.surface].bone;
        const Mat4& matrix = bone < 0 ? Object()->WorldMatrix() : bones[bone];
        posed.Add(
            {matrix * Vec4(vertex.position, 1), Normalized(NormalMatrix(matrix) * vertex.normal), vertex.surface});
    }
    // The vertices are already in world space, so no bone may move them again.
    for (Surface& surface : posed.surfaces) surface.bone = -1;
    return posed;
}

void SkinnedRenderer::Draw(DrawList& list) const {
    list.solids.push_back({GetModel(), Object()->DrawnMatrix(), GetMaterial(), CastsShadows(), BoneMatrices(true)});
}

REGISTER_COMPONENT(SkinnedRenderer)
