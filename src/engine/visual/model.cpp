/*
 * Turns data into shared meshes in two stages. Get looks up the hash of the data and reads the
 * shapes on a miss, and the first GetMesh turns them into triangles. Copies of a model share one
 * content, so that build happens once for all of them.
 */
#include "engine/visual/model.h"

#include <map>

#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/system.h"
#include "engine/visual/shape.h"

struct Model::Content {
    /// Emptied once the mesh is built.
    std::optional<Shape> shapes;
    Mesh mesh;
};

/// Keeps models across retries and runs, and forgets those of earlier stages once there are many.
class Model::Cache {
public:
    Model Get(const Data& data) {
        const uint64_t key = data.Hash();
        if (const auto found = _models.find(key); found != _models.end()) return found->second;
        if (_models.size() >= _limit) {
            // A count of 1 means that only this map holds the content. Failed files have none and
            // count 0, so they stay and are not read again.
            std::erase_if(_models, [](const auto& entry) { return entry.second._content.use_count() == 1; });
            // With 150 models left, the next sweep comes at 350.
            _limit = _models.size() + kSlack;
        }
        const Model model = Read(data);
        _models.emplace(key, model);
        return model;
    }

private:
    static Model Read(const Data& data) {
        Model model;
        try {
            model._content = std::make_shared<Content>(Content{Shape::ReadModel(data), {}});
        } catch (const DataError& error) {
            // Only a path may fail softly; faulty inline shapes reach the caller and leave nothing
            // cached.
            if (!data.IsScalar()) throw;
            Log::Error("{}", error.what());
        }
        return model;
    }

    static constexpr size_t kSlack = 200;

    std::map<uint64_t, Model> _models;
    size_t _limit = kSlack;
};

Model Model::From(const Data& data) {
    return data.IsNull() ? Model() : Resources::Kept<Cache>().Get(data);
}

Model Model::FromMesh(Mesh mesh) {
    if (!mesh.vertices.empty()) mesh.bounds = {mesh.vertices[0].position, mesh.vertices[0].position};
    for (const MeshVertex& vertex : mesh.vertices) mesh.bounds.Include(vertex.position);
    // Vertices refer to surface 0 by default, so it has to exist.
    if (mesh.surfaces.empty()) mesh.surfaces.emplace_back();
    Model model;
    model._content = std::make_shared<Content>(Content{std::nullopt, std::move(mesh)});
    return model;
}

const Mesh& Model::GetMesh() const {
    static const Mesh empty;
    if (!_content) return empty;
    if (_content->shapes) {
        _content->shapes->AddTo(_content->mesh);
        _content->shapes.reset();
    }
    return _content->mesh;
}

void ReadField(const Data& data, Model& model, const Names&) {
    model = Model::From(data);
}
