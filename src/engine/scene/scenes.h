#pragma once

#include "engine/scene/component.h"

/// The loaded scenes. A scene is the template scenes/<name>.yaml, whose root object bears its name.
class Scenes {
public:
    /// Replaces every loaded scene at the end of the frame. Of several requests in a frame the last counts.
    static void Load(std::string name);
    /// Adds a scene at the end of the frame; `IsLoaded` tells when it is there.
    static void LoadAdditive(std::string name);
    /// Removes an added scene at the end of the frame.
    static void Unload(std::string name);
    static bool IsLoaded(std::string_view name);
    static bool Exists(std::string_view name);

    /// The scene of the last plain load, which takes objects made at the root.
    static const std::string& CurrentName();
    static SceneId Current();
    /// Raised when a scene has been placed, with its name and whether it was added to others.
    static Event<std::string, bool>& Loaded();

    /// The root objects of all scenes, the lasting ones included, oldest first.
    static std::vector<Ref<SceneObject>> Roots();
    /// The first active object of that name.
    static Ref<SceneObject> FindObject(std::string_view name);

    /// Every component that is a `T` on an active object.
    template <class T>
    static std::vector<Ref<T>> FindAll() {
        std::vector<Ref<T>> all;
        for (const Ref<SceneObject> root : Roots()) {
            if (!root->IsActive()) continue;
            const std::vector<Ref<T>> found = root->GetAllInChildren<T>();
            all.insert(all.end(), found.begin(), found.end());
        }
        return all;
    }
    template <class T>
    static Ref<T> Find() {
        const std::vector<Ref<T>> all = FindAll<T>();
        return all.empty() ? Ref<T>() : all.front();
    }
};
