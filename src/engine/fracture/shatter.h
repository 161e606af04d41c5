#pragma once

#include "engine/visual/model.h"

/// One piece of a shattered mesh.
struct Shard {
    /// Where the piece's own origin lies in the whole mesh.
    Vec3 centre{};
    Model model;
    /// Its outermost points, for a collider.
    std::vector<Vec3> corners;
};

/// Cuts a mesh into at most `count` pieces; the same mesh always gives the same ones. Each sizeable solid in the mesh
/// is cut as if it were convex, and details such as hoops and letters stay on the pieces that they sat on.
std::vector<Shard> Shatter(const Mesh& mesh, int count);
