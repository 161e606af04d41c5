#pragma once

#include "engine/assets/blueprint.h"

/// Makes whole subtrees: every object and component first, then the fields, and only then the callbacks.
class Assembly {
public:
    /// Logs one error and places nothing if a field is faulty.
    static Ref<SceneObject> Place(const Blueprint& blueprint, SceneObject* parent, SceneId scene,
                                  std::optional<Vec3> position);
    static Ref<SceneObject> Copy(const SceneObject& original, SceneObject* parent);

private:
    static SceneObject& MakeObject(const Blueprint::ObjectPlan& plan, SceneObject* parent, SceneId scene);
    static SceneObject& CopyObjects(const SceneObject& original, SceneObject* parent,
                                    std::vector<std::pair<Handle, Handle>>& copies);
};
