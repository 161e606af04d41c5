#pragma once

#include <glm/ext/vector_uint4_sized.hpp>
#include <map>

#include "engine/visual/draw_list.h"
#include "platform/render/gl.h"

/// Packs a frame's solids into few draw calls. Large and often repeated models stay on the GPU and are drawn
/// instanced; all the rest is merged, in world space, into one buffer each frame.
class MeshBatches {
public:
    /// Scenery that lies wholly behind the z `distance` counts as distant.
    void Prepare(const DrawList& list, float distance);

    // Each draws with the program in use and returns its number of draw calls.
    int DrawShadowCasters() const;
    /// All that is opaque and not distant.
    int DrawOpaque() const;
    int DrawDistant() const;
    /// Back to front.
    int DrawSeeThrough() const;

private:
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        glm::u8vec4 color;
        glm::u8vec4 finish;  ///< Glow, gloss, and whether it is backdrop.
    };

    struct Instance {
        glm::mat3x4 rows;
        Vec4 tintAndGlow;
        float backdrop;
    };

    struct Buffers {
        Buffers();
        void Upload(const std::vector<Vertex>& vertices, const std::vector<uint32_t>& indices, GLenum usage) const;

        GlVertexArray layout;
        GlBuffer vertexBuffer;
        GlBuffer indexBuffer;
        GlBuffer instanceBuffer;
    };

    /// A model's opaque triangles on the GPU.
    struct Resident {
        Buffers buffers;
        size_t indexCount = 0;
        /// Its see-through triangles, which have to be sorted with all others.
        Mesh seeThrough;
    };

    struct Call {
        const Buffers* buffers;
        size_t firstIndex;
        size_t indexCount;
        size_t instances;
        size_t casters;  ///< The first so many instances cast shadows.
        bool distant = false;
    };

    struct SeeThroughTriangle {
        float depth;
        std::array<uint32_t, 3> corners;
    };

    static Vertex Painted(const Surface& surface, const Material& material);
    static int Draw(const Call& call, size_t instances);

    const Resident& ResidentFor(const Model& model);
    void AddInstances(std::vector<const DrawList::Solid*>& solids, float distance);
    void Merge(const Mesh& mesh, const DrawList::Solid& solid);
    /// An amber shell just outside a merged solid's opaque triangles, of which only the far side is drawn: it shows
    /// as an edge round the solid.
    void AddCue(uint32_t first, const std::vector<std::array<uint32_t, 3>>& triangles);
    void UploadMerged();

    std::map<std::weak_ptr<const void>, Resident, std::owner_less<>> _residents;
    std::vector<Call> _opaqueCalls;
    Call _seeThroughCall{};

    Vec3 _forward{};
    Vec3 _eye{};
    Buffers _merged;
    std::vector<Vertex> _vertices;
    std::vector<uint32_t> _casterIndices;
    std::vector<uint32_t> _otherIndices;
    std::vector<SeeThroughTriangle> _seeThrough;
};
