#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"

struct Geometry;

/// How one part of a mesh is painted, and what carries it.
struct Surface {
    Color color;
    float shade = 1;  ///< Multiplies the colour, also one that a material puts in the slot.
    float glow = 0;
    float gloss = 0.15f;
    std::string slot;
    int bone = -1;  ///< Into `Mesh::bones`.

    bool operator==(const Surface&) const = default;
};

struct MeshVertex {
    Vec3 position{};
    Vec3 normal{};
    uint32_t surface = 0;  ///< Into `Mesh::surfaces`.
};

/// Painted triangles. A triangle (a, b, c) faces along cross(b - a, c - a).
struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Surface> surfaces;
    std::vector<std::string> bones;
    Bounds bounds;

    /// The index of that surface, which is added if it is new.
    uint32_t IndexOf(const Surface& surface);
    /// Adds a vertex and grows the bounds.
    void Add(const MeshVertex& vertex);
    void Add(const Geometry& geometry, const Surface& surface, const Mat4& placing = Mat4(1));
};

/// Turns normals as `matrix` turns points. They need normalising, and are finite even for a scale of zero.
glm::mat3 NormalMatrix(const Mat4& matrix);
/// Whether the matrix mirrors, which turns triangles inside out.
bool Mirrors(const Mat4& matrix);
/// The box round a transformed box.
Bounds Transformed(const Bounds& bounds, const Mat4& matrix);
