/*
 * Sorts a frame's solids into two kinds of draw call and then issues them. `Prepare` must run
 * first: it groups solids that differ only in matrix and tint by mesh, gives the heaviest groups
 * instanced calls on lasting buffers, and transforms the others on the CPU into one shared vertex
 * list. See-through triangles go to that list from both kinds, because they are sorted together.
 * The calls hold pointers to buffers owned by this object, and the drawing methods only walk
 * through these calls.
 */
#include "platform/render/mesh_batches.h"

#include <algorithm>

namespace {

using Solid = DrawList::Solid;

/// A model earns a draw call of its own with this many vertices in a frame, and only so many models do.
constexpr size_t kInstancingThreshold = 1500;
constexpr size_t kMostInstancedModels = 20;
constexpr uint8_t kOpaque = 255;
/// The width of the amber edge on what can be shot, as a share of its distance from the eye: some 4 px on a tall
/// screen.
constexpr float kCueWidth = 0.0035f;
const Color kCueColor{1, 0.69f, 0.125f};

// Adding a half makes the cut to whole numbers round to the nearest: 0.5 becomes 127.5 + 0.5 =
// 128.
glm::u8vec4 Bytes(Vec4 value) {
    return glm::u8vec4(glm::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

bool CanBeInstanced(const Solid& solid) {
    const Material& material = solid.material;
    // An instance only multiplies colours, which can replace none but plain white, as of particles.
    const auto isWhite = [](const Surface& surface) { return surface.color == Color() && surface.shade == 1; };
    const bool onlyTinted =
        material.color ? std::ranges::all_of(solid.model.GetMesh().surfaces, isWhite) : material.slots.empty();
    // Each condition names something that one shared mesh cannot give: a cue needs an extra shell,
    // bones move surfaces separately, see-through triangles need sorting, and a mirroring matrix
    // needs the other winding.
    return onlyTinted && !solid.cue && solid.bones.empty() && material.MainColor().a >= 1 && !Mirrors(solid.matrix);
}

template <class T>
void Fill(GLenum target, const GlBuffer& buffer, const std::vector<T>& items, GLenum usage) {
    // The buffer stays bound afterwards. The constructor of `Buffers` relies on this when it
    // describes the instance attributes.
    glBindBuffer(target, buffer.Id());
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), usage);
}

/// A matrix with what follows from it.
struct Placing {
    // Worked out once for a surface, and then shared by all its vertices.
    explicit Placing(const Mat4& matrix) : points(matrix), normals(NormalMatrix(matrix)), mirrors(Mirrors(matrix)) {}

    glm::mat4x3 points;
    glm::mat3 normals;
    bool mirrors;
};

}  // namespace

MeshBatches::Buffers::Buffers() {
    glBindVertexArray(layout.Id());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Id());
    GlAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    GlAttribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    GlAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    GlAttribute(3, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, finish));
    // This one neutral instance, with an identity matrix, white tint and no glow, lets merged
    // vertices, already in world space, be drawn like any model. `AddInstances` overwrites it for
    // residents.
    Fill(GL_ARRAY_BUFFER, instanceBuffer, std::vector<Instance>{{glm::mat3x4(1), {1, 1, 1, 0}, 0}}, GL_STATIC_DRAW);
    // Four columns of four floats: the first three are the matrix rows, the fourth is tint and
    // glow.
    for (GLuint column = 0; column < 4; ++column) {
        GlAttribute(4 + column, 4, GL_FLOAT, sizeof(Instance), column * sizeof(Vec4), 1);
    }
    GlAttribute(8, 1, GL_FLOAT, sizeof(Instance), offsetof(Instance, backdrop), 1);
}

void MeshBatches::Buffers::Upload(const std::vector<Vertex>& vertices, const std::vector<uint32_t>& indices,
                                  GLenum usage) const {
    // The index buffer's binding is stored in the vertex array, so the array has to be bound
    // before the indices are filled.
    glBindVertexArray(layout.Id());
    Fill(GL_ARRAY_BUFFER, vertexBuffer, vertices, usage);
    Fill(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, indices, usage);
}

// Position and normal are left to the caller, as is the third part of `finish`, which `Merge` sets
// for backdrop.
MeshBatches::Vertex MeshBatches::Painted(const Surface& surface, const Material& material) {
    const Color color = material.Paint(surface);
    return {.color = Bytes({color.r, color.g, color.b, color.a}),
            .finish = Bytes({std::max(surface.glow, material.glow), surface.gloss, 0, 0})};
}

void MeshBatches::Prepare(const DrawList& list, float distance) {
    // Models that no longer exist give up their GPU buffers here. Last frame's calls may still
    // point at these, and are cleared next.
    std::erase_if(_residents, [](const auto& entry) { return entry.first.expired(); });
    _opaqueCalls.clear();
    _vertices.clear();
    _casterIndices.clear();
    _otherIndices.clear();
    _seeThrough.clear();
    _forward = list.eye.rotation * kForward;
    _eye = list.eye.position;

    using Group = std::vector<const Solid*>;
    std::vector<Group> groups;
    std::map<const Mesh*, size_t> groupOfMesh;
    for (const Solid& solid : list.solids) {
        if (CanBeInstanced(solid)) {
            // `emplace` stores the index that a new group is about to get; for a mesh seen before,
            // it yields the index stored then.
            const auto [entry, isNew] = groupOfMesh.emplace(&solid.model.GetMesh(), groups.size());
            (isNew ? groups.emplace_back() : groups[entry->second]).push_back(&solid);
        } else {
            Merge(solid.model.GetMesh(), solid);
        }
    }
    // The vertices a group would add if merged: 30 copies of a 60-vertex mesh weigh 1800 and pass
    // the threshold, 20 copies weigh 1200 and are merged.
    const auto weight = [](const Group& group) { return group.size() * group[0]->model.GetMesh().vertices.size(); };
    std::ranges::stable_sort(groups, std::greater(), weight);
    for (Group& group : groups) {
        // The merged calls are added only in `UploadMerged`, so up to here the size of
        // `_opaqueCalls` is the number of instanced models. With the heaviest groups first, those
        // left over are the lightest.
        if (weight(group) >= kInstancingThreshold && _opaqueCalls.size() < kMostInstancedModels) {
            AddInstances(group, distance);
        } else {
            for (const Solid* solid : group) Merge(solid->model.GetMesh(), *solid);
        }
    }
    UploadMerged();
}

// Uploads a model the first time it is asked for. The map never moves its entries, so calls can
// keep pointers to their buffers.
const MeshBatches::Resident& MeshBatches::ResidentFor(const Model& model) {
    const auto [entry, isNew] = _residents.try_emplace(model.Identity());
    Resident& resident = entry->second;
    if (!isNew) return resident;

    const Mesh& mesh = model.GetMesh();
    std::vector<Vertex> painted;
    // An empty material leaves the surfaces' own colours; each instance brings its tint
    // separately.
    for (const Surface& surface : mesh.surfaces) painted.push_back(Painted(surface, {}));
    std::vector<Vertex> vertices;
    for (const MeshVertex& vertex : mesh.vertices) {
        vertices.push_back(
            {vertex.position, vertex.normal, painted[vertex.surface].color, painted[vertex.surface].finish});
    }
    std::vector<uint32_t> indices;
    for (size_t i = 0; i < mesh.indices.size(); ++i) {
        // `i - i % 3` is the first corner of the triangle, 6 for an `i` of 6, 7 or 8, so a
        // triangle goes to one side as a whole. `Merge` judges by the first corner too.
        if (vertices[mesh.indices[i - i % 3]].color.a == kOpaque) {
            indices.push_back(mesh.indices[i]);
        } else {
            // The index is taken before the vertex is added, so it is the place where that vertex
            // will lie.
            resident.seeThrough.indices.push_back(resident.seeThrough.vertices.size());
            resident.seeThrough.Add(mesh.vertices[mesh.indices[i]]);
        }
    }
    // Surfaces are needed only when there are triangles to merge, as their vertices refer to them
    // by index.
    if (!resident.seeThrough.indices.empty()) resident.seeThrough.surfaces = mesh.surfaces;
    resident.buffers.Upload(vertices, indices, GL_STATIC_DRAW);
    resident.indexCount = indices.size();
    return resident;
}

void MeshBatches::AddInstances(std::vector<const Solid*>& solids, float distance) {
    const Resident& resident = ResidentFor(solids.front()->model);
    // Casters move to the front, so the shadow pass can draw them by just lowering the instance
    // count.
    const size_t casters = std::ranges::stable_partition(solids, &Solid::shadows).begin() - solids.begin();
    std::vector<Instance> instances;
    for (const Solid* solid : solids) {
        const Color tint = solid->material.Paint({});
        instances.push_back({glm::transpose(glm::mat4x3(solid->matrix)),
                             {tint.r, tint.g, tint.b, solid->material.glow},
                             solid->backdrop ? 1.0f : 0.0f});
        // The opaque part is instanced, but the see-through part is merged for each copy, to be
        // sorted among all others.
        if (!resident.seeThrough.indices.empty()) Merge(resident.seeThrough, *solid);
    }
    Fill(GL_ARRAY_BUFFER, resident.buffers.instanceBuffer, instances, GL_STREAM_DRAW);
    // A group is drawn by one call and cannot be split, so a single nearer solid keeps all of it
    // out of the distant ones.
    const bool distant = std::ranges::all_of(solids, [distance](const Solid* solid) {
        return solid->backdrop && Transformed(solid->model.GetMesh().bounds, solid->matrix).min.z > distance;
    });
    _opaqueCalls.push_back({&resident.buffers, 0, resident.indexCount, instances.size(), casters, distant});
}

void MeshBatches::Merge(const Mesh& mesh, const Solid& solid) {
    std::vector<Vertex> painted;
    std::vector<Placing> placings;
    for (const Surface& surface : mesh.surfaces) {
        painted.push_back(Painted(surface, solid.material));
        painted.back().finish.z = solid.backdrop ? 255 : 0;
        // Surfaces without a bone, and solids without a pose, follow the solid's own matrix.
        placings.emplace_back(surface.bone >= 0 && !solid.bones.empty() ? solid.bones[surface.bone] : solid.matrix);
    }
    // A mesh counts its indices from 0; this moves them to where its vertices begin in the shared
    // list.
    const auto first = static_cast<uint32_t>(_vertices.size());
    for (const MeshVertex& vertex : mesh.vertices) {
        const Placing& placing = placings[vertex.surface];
        _vertices.push_back({placing.points * Vec4(vertex.position, 1), placing.normals * vertex.normal,
                             painted[vertex.surface].color, painted[vertex.surface].finish});
    }
    std::vector<uint32_t>& opaque = solid.shadows ? _casterIndices : _otherIndices;
    std::vector<std::array<uint32_t, 3>> cued;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        std::array corners = {first + mesh.indices[i], first + mesh.indices[i + 1], first + mesh.indices[i + 2]};
        // Mirroring reverses the winding, and culling would then remove the wrong side; swapping
        // two corners restores it.
        if (placings[mesh.vertices[mesh.indices[i]].surface].mirrors) std::swap(corners[1], corners[2]);
        const Vertex &a = _vertices[corners[0]], &b = _vertices[corners[1]], &c = _vertices[corners[2]];
        if (a.color.a == kOpaque) {
            for (const uint32_t corner : corners) opaque.push_back(corner);
            if (solid.cue) cued.push_back(corners);
        } else if (const float depth = glm::dot(a.position + b.position + c.position, _forward); std::isfinite(depth)) {
            _seeThrough.push_back({depth, corners});
        }
    }
    if (solid.cue) AddCue(first, cued);
}

void MeshBatches::AddCue(uint32_t first, const std::vector<std::array<uint32_t, 3>>& triangles) {
    // The solid's vertices must be the last in the list, so this has to follow directly on their
    // merging. Each gets a copy at the same distance, `shell - first`, further on.
    const auto shell = static_cast<uint32_t>(_vertices.size());
    const glm::u8vec4 color = Bytes({kCueColor.r, kCueColor.g, kCueColor.b, 1});
    const glm::u8vec4 finish = Bytes({1, 0, 0, 0});
    for (uint32_t i = first; i < shell; ++i) {
        // Position and normal are copied out before `push_back`, which may move the whole list.
        const Vec3 position = _vertices[i].position;
        const Vec3 out = Normalized(_vertices[i].normal);
        // The width grows with depth, so the edge looks equally wide near and far: 0.035 at a
        // depth of 10, 0.35 at 100. Behind the eye it is 0.
        const float width = kCueWidth * std::max(glm::dot(position - _eye, _forward), 0.0f);
        // Turned inwards, the normal lights the far side as if it faced the eye.
        _vertices.push_back({position + out * width, -out, color, finish});
    }
    // The other winding: the near side is culled, and the far side shows just beyond the solid's outline.
    for (const auto& [a, b, c] : triangles) {
        // With `first` at 100 and `shell` at 130, corner 105 becomes 135. The shell goes among the
        // other indices, so it casts no shadow.
        for (const uint32_t corner : {a, c, b}) _otherIndices.push_back(shell + corner - first);
    }
}

void MeshBatches::UploadMerged() {
    // Both counts are taken before `_casterIndices` grows into the list of all indices: casters,
    // then others, then see-through triangles.
    const size_t casters = _casterIndices.size(), others = _otherIndices.size();
    std::vector<uint32_t>& indices = _casterIndices;
    indices.insert(indices.end(), _otherIndices.begin(), _otherIndices.end());
    std::ranges::stable_sort(_seeThrough, std::greater(), &SeeThroughTriangle::depth);
    for (const SeeThroughTriangle& triangle : _seeThrough) {
        indices.insert(indices.end(), triangle.corners.begin(), triangle.corners.end());
    }
    _merged.Upload(_vertices, indices, GL_STREAM_DRAW);
    // The action goes first: it hides parts of the backdrop, which then need no shading.
    _opaqueCalls.insert(_opaqueCalls.begin(), {{&_merged, 0, casters, 1, 1}, {&_merged, casters, others, 1, 0}});
    // With 300 caster and 600 other indices, the see-through ones start at 900.
    _seeThroughCall = {&_merged, casters + others, _seeThrough.size() * 3, 1, 0};
}

int MeshBatches::Draw(const Call& call, size_t instances) {
    if (call.indexCount == 0 || instances == 0) return 0;
    glBindVertexArray(call.buffers->layout.Id());
    // GL wants the start in bytes, so index 900 becomes an offset of 3600.
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(call.indexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(call.firstIndex * sizeof(uint32_t)),
                            static_cast<GLsizei>(instances));
    return 1;
}

int MeshBatches::DrawShadowCasters() const {
    int calls = 0;
    // The merged call for solids without shadows has 0 casters and is skipped by `Draw`. Distant
    // groups do take part here.
    for (const Call& call : _opaqueCalls) calls += Draw(call, call.casters);
    return calls;
}

int MeshBatches::DrawOpaque() const {
    int calls = 0;
    for (const Call& call : _opaqueCalls) calls += call.distant ? 0 : Draw(call, call.instances);
    return calls;
}

int MeshBatches::DrawDistant() const {
    int calls = 0;
    for (const Call& call : _opaqueCalls) calls += call.distant ? Draw(call, call.instances) : 0;
    return calls;
}

int MeshBatches::DrawSeeThrough() const {
    return Draw(_seeThroughCall, 1);
}
