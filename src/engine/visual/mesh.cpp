/*
 * Gathers placed geometry into one mesh, sharing equal surfaces and keeping the bounds up to date.
 */
#include "engine/visual/mesh.h"

#include <algorithm>

#include "engine/visual/geometry.h"

uint32_t Mesh::IndexOf(const Surface& surface) {
    const auto index = static_cast<uint32_t>(std::ranges::find(surfaces, surface) - surfaces.begin());
    if (index == surfaces.size()) surfaces.push_back(surface);
    return index;
}

void Mesh::Add(const MeshVertex& vertex) {
    // The first vertex replaces the old bounds instead of widening them.
    if (vertices.empty()) bounds = {vertex.position, vertex.position};
    bounds.Include(vertex.position);
    vertices.push_back(vertex);
}

void Mesh::Add(const Geometry& geometry, const Surface& surface, const Mat4& placing) {
    const auto first = static_cast<uint32_t>(vertices.size());
    const uint32_t painted = IndexOf(surface);
    const glm::mat3 turn = NormalMatrix(placing);
    for (const Geometry::Point& point : geometry.points) {
        Add({placing * Vec4(point.position, 1), Normalized(turn * point.normal), painted});
    }
    const size_t second = Mirrors(placing) ? 2 : 1;
    // Mirroring turns triangles inside out, so the last two corners change places: i, i + 2, i +
    // 1.
    for (size_t i = 0; i < geometry.indices.size(); i += 3) {
        for (const size_t corner : {i, i + second, i + 3 - second}) indices.push_back(first + geometry.indices[corner]);
    }
}

// Cross products of the axes keep normals upright under uneven scaling and need no inverse, so a
// flattened axis causes no division by zero. The columns are scaled to an average length of 1;
// callers still normalise the results.
glm::mat3 NormalMatrix(const Mat4& matrix) {
    const Vec3 x = matrix[0], y = matrix[1], z = matrix[2];
    const glm::mat3 turn(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y));
    const float size = glm::length(turn[0]) + glm::length(turn[1]) + glm::length(turn[2]);
    return turn * ((Mirrors(matrix) ? -3.0f : 3.0f) / std::max(size, 1e-20f));
}

bool Mirrors(const Mat4& matrix) {
    return glm::determinant(glm::mat3(matrix)) < 0;
}

Bounds Transformed(const Bounds& bounds, const Mat4& matrix) {
    const Vec3 centre = matrix * Vec4(bounds.Centre(), 1);
    Vec3 reach(0);
    // Absolute axes give the box round the turned box: a quarter turn about z swaps its width and
    // height.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * bounds.Size()[axis] / 2.0f;
    return {centre - reach, centre + reach};
}
