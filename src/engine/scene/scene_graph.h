#pragma once

#include "engine/assets/template.h"
#include "engine/scene/component.h"
#include "engine/system.h"

/// Owns every scene object, and keeps the lists that a frame works through. Only the engine uses it; scripts go
/// through `SceneObject` and `Scenes`.
class SceneGraph {
public:
    struct Scene {
        SceneId id;
        std::string name;
    };

    /// Inactive until its owner calls `RefreshActive`. `scene` counts only if there is no parent.
    SceneObject& MakeObject(std::string name, SceneObject* parent, SceneId scene);
    void Relink(SceneObject& object, SceneObject* parent);
    std::vector<Ref<SceneObject>> Roots() const;

    /// Notes a component that has just gone live.
    void Enlist(Component& component);
    void RunFirstActive();
    /// Calls one of the per-frame callbacks on every live component whose class replaces it.
    void RunCallbacks(Component::FrameCall call);

    void Doom(SceneObject& object);
    void Doom(Component& component);
    void DestroyDoomed();
    /// Disables all of these subtrees, then destroys them, at once.
    void TearDown(const std::vector<Ref<SceneObject>>& objects);
    void TearDownEverything();

    const Scene& Current() const { return _scenes.front(); }
    bool IsLoaded(std::string_view name) const;
    void RequestLoad(std::string name) { _nextScene = std::move(name); }
    void RequestAddition(std::string name) { _changes.push_back({std::move(name), true}); }
    void RequestRemoval(std::string name) { _changes.push_back({std::move(name), false}); }
    void ChangeScenes(const std::vector<System*>& systems);

    Event<std::string, bool> Loaded;

private:
    struct Change {
        std::string name;
        bool add;
    };

    std::vector<std::unique_ptr<SceneObject>>& SiblingsOf(const SceneObject& object);
    std::unique_ptr<SceneObject> Unlink(SceneObject& object);
    void DestroyNow(Component& component);
    /// Tears down every root that `goes`, also those that the callbacks make meanwhile.
    void TearDownRoots(const std::function<bool(const SceneObject&)>& goes);
    void Replace(const std::string& name, const std::vector<System*>& systems);
    void Remove(const std::string& name, const std::vector<System*>& systems);
    void Open(const std::string& name, const Template& content);

    std::vector<std::unique_ptr<SceneObject>> _roots;
    /// Those that a frame callback is made on, in the order in which they went live, those that go first apart.
    struct Callees {
        std::vector<Ref<Component>> first;
        std::vector<Ref<Component>> ordinary;
    };
    std::array<Callees, Component::kFrameCalls> _callees;
    std::vector<Ref<Component>> _starting;
    std::vector<Ref<SceneObject>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;

    /// The current scene, then the added ones. Before the first load there is an empty one with no name.
    std::vector<Scene> _scenes{{1, ""}};
    SceneId _lastSceneId = 1;
    std::optional<std::string> _nextScene;
    std::vector<Change> _changes;
};
