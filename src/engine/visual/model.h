#pragma once

#include <memory>

#include "engine/scene/fields.h"
#include "engine/visual/mesh.h"

/// A shared, unchanging mesh. In data: a list of shapes, or the path of a file that holds one (see docs/models.md).
/// Shapes are checked when they are read, and turned into triangles only when the mesh is first asked for.
class Model {
public:
    Model() = default;

    /// Throws a `DataError` for faulty shapes. A missing or faulty file logs one error and gives an empty model.
    static Model From(const Data& data);
    static Model FromMesh(Mesh mesh);

    explicit operator bool() const { return _content != nullptr; }
    /// An empty mesh for an empty model.
    const Mesh& GetMesh() const;
    /// Names the mesh without keeping it alive, for caches.
    std::weak_ptr<const void> Identity() const { return _content; }
    bool operator==(const Model&) const = default;

private:
    struct Content;
    class Cache;

    std::shared_ptr<Content> _content;
};

void ReadField(const Data& data, Model& model, const Names&);
