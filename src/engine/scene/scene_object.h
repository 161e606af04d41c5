#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/data.h"
#include "engine/base/math.h"
#include "engine/scene/ref.h"

/// Names one loading of a scene. Objects that survive scene loads are in `kLastingScene`.
using SceneId = uint32_t;
inline constexpr SceneId kLastingScene = 0;

/// Whether a search goes into hidden objects.
enum class Search { Active, All };

/// A node of the scene: a name, a place under its parent, and the components that give it behaviour.
class SceneObject final : public Referent {
public:
    /// An empty, active object: under `parent`, or at the root of the current scene.
    static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = {});
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    bool NameContains(std::string_view part) const { return _name.find(part) != std::string::npos; }
    /// The names from the root down, for messages.
    std::string Path() const;
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    int Layer() const { return _layer; }
    void SetLayer(int layer);
    SceneId Scene() const { return _scene; }
    /// Moves this object to the root and keeps it, with its children, through every scene load.
    void SurviveSceneLoads();

    /// Shown, and so are all of its parents.
    bool IsActive() const { return _active; }
    /// Its own flag, whatever its parents' are.
    bool IsShown() const { return _shown; }
    /// Runs the callbacks of the whole subtree before it returns, children first.
    void SetActive(bool shown);
    /// It or a parent is to be destroyed at the end of this frame.
    bool IsDoomed() const;

    Ref<SceneObject> Parent() const { return _parent; }
    /// Keeps the pose and size that it has in the world. An absent parent means the root.
    void SetParent(Ref<SceneObject> parent);
    /// Keeps its local position, rotation and scale.
    void SetParentKeepingLocal(Ref<SceneObject> parent);
    int ChildCount() const { return static_cast<int>(_children.size()); }
    /// Absent if there is no such child.
    Ref<SceneObject> Child(int index) const;
    std::vector<Ref<SceneObject>> Children() const;
    /// This object and its descendants, depth first, parents before children.
    std::vector<Ref<SceneObject>> Subtree(Search search = Search::All) const;
    /// The first descendant of that name, hidden or not, depth first.
    Ref<SceneObject> FindDescendant(std::string_view name) const;
    /// True also for the object itself.
    bool IsWithin(Ref<SceneObject> ancestor) const;

    Vec3 LocalPosition() const { return _local.position; }
    Quat LocalRotation() const { return _local.rotation; }
    /// In [0, 360). Angles that were set read back as they were set.
    Vec3 LocalAngles() const;
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalAngles(Vec3 degrees);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return World().pose.position; }
    Quat Rotation() const { return World().pose.rotation; }
    Pose WorldPose() const { return World().pose; }
    Vec3 Angles() const;
    /// The product of the scales down to here, which ignores any shear.
    Vec3 WorldScale() const { return World().scale; }
    const Mat4& WorldMatrix() const { return World().matrix; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetAngles(Vec3 degrees);
    void SetWorldPose(const Pose& pose);
    void LookAt(Vec3 point, Vec3 up = {0, 1, 0});

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 PointToWorld(Vec3 local) const;
    Vec3 PointToLocal(Vec3 world) const;

    /// Changes whenever the world transform or the parent does.
    uint32_t MoveCount() const { return _moveCount; }
    /// Changes with every move made outside a `ContinuousMotion`: a teleport, which physics does not sweep.
    uint32_t JumpCount() const { return _jumpCount; }

    /// Where to draw the object in place of its true pose. Physics sets it, and the next move clears it.
    void SetDrawnPose(const Pose& pose) { _drawnPose = pose; }
    /// The world matrix, with the drawn poses of the object and its parents taken into account.
    Mat4 DrawnMatrix() const;

    /// Adds a component and runs its callbacks at once. `configure` gets it first, to set its fields.
    template <class T, class Configure>
    Ref<T> Add(Configure configure) {
        // Through `T`, since a component is not yet a complete class here.
        const auto component = T::template Make<T>();
        Attach(component, [] { return std::shared_ptr<Component>(T::template Make<T>()); });
        configure(*component);
        Wake(*component);
        return component.get();
    }
    template <class T>
    Ref<T> Add() {
        return Add<T>([](T&) {});
    }

    /// The first component that is a `T`, which may be a base class or an interface.
    template <class T>
    Ref<T> Get() const {
        return Ref<T>(First(Matches<T>));
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        return Typed<T>(All(Matches<T>, std::nullopt));
    }
    /// On this object or the nearest parent that has one.
    template <class T>
    Ref<T> GetInParents() const {
        for (const SceneObject* object = this; object; object = object->_parent) {
            if (const Ref<T> found = object->Get<T>()) return found;
        }
        return {};
    }
    /// On this object and then its descendants, depth first.
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::Active) const {
        return Typed<T>(All(Matches<T>, search));
    }
    template <class T>
    Ref<T> GetInChildren(Search search = Search::Active) const {
        const std::vector<Handle> found = All(Matches<T>, search);
        return found.empty() ? Ref<T>() : Ref<T>(found.front());
    }
    const std::vector<std::shared_ptr<Component>>& Components() const { return _components; }

    /// Calls `callback` on every component of an active object, enabled or not, each under its own guard.
    void Notify(const std::function<void(Component&)>& callback);
    /// Calls the method of that name (see CALLS) on every component that has one. False if none has.
    bool Send(std::string_view method, const Data& argument = {});

private:
    friend class Component;
    friend class SceneGraph;
    friend class Assembly;

    using Matcher = bool (*)(Component&);

    struct WorldTransform {
        Pose pose;
        Vec3 scale{1};
        Mat4 matrix{1};
    };

    template <class T>
    static bool Matches(Component& component) {
        // A component is of a final class only if that is its own class, which is quicker to ask.
        if constexpr (std::is_final_v<T>) {
            return typeid(component) == typeid(T);
        } else {
            return dynamic_cast<T*>(&component) != nullptr;
        }
    }
    template <class T>
    static std::vector<Ref<T>> Typed(const std::vector<Handle>& handles) {
        return std::vector<Ref<T>>(handles.begin(), handles.end());
    }

    SceneObject(std::string name, SceneId scene);

    Handle First(Matcher matches) const;
    std::vector<Handle> All(Matcher matches, std::optional<Search> descend) const;
    void Attach(std::shared_ptr<Component> component, std::shared_ptr<Component> (*make)());
    void Wake(Component& component);
    void RefreshActive();
    void MarkActive(std::vector<Ref<Component>>& affected);
    template <class Visit>
    void Walk(Search search, const Visit& visit) const;

    const WorldTransform& World() const;
    Mat4 LocalMatrix() const;
    void Moved();

    std::string _name;
    std::string _tag;
    int _layer = 0;
    SceneId _scene;
    bool _shown = true;
    bool _active = false;
    bool _doomed = false;
    /// Held inactive whatever its flag says: while it is assembled and while it is torn down.
    bool _dormant = false;

    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::shared_ptr<Component>> _components;

    Pose _local;
    Vec3 _localScale{1};
    std::optional<Vec3> _localAnglesAsSet = Vec3{};
    std::optional<Vec3> _worldAnglesAsSet;
    std::optional<Pose> _drawnPose;
    mutable WorldTransform _world;
    mutable bool _worldStale = true;
    uint32_t _moveCount = 0;
    uint32_t _jumpCount = 0;
};

/// While one of these lives, transform writes count as continuous motion and not as teleports.
/// Hold it around the write alone, never around a callback.
class ContinuousMotion {
public:
    ContinuousMotion();
    ContinuousMotion(const ContinuousMotion&) = delete;
    ~ContinuousMotion();
};

// These accept an absent reference, and then do nothing or answer false.
bool IsActive(Ref<SceneObject> object);
void Hide(Ref<SceneObject> object);
/// Destroys the object, with its children and components, at the end of the frame.
void Destroy(Ref<SceneObject> object);
/// A component's reference would stand for its whole object here: `DestroyComponent` is what removes only it.
template <class T>
requires(!std::is_same_v<T, SceneObject>) void Destroy(Ref<T> component) = delete;
/// Destroys one component at the end of the frame.
void DestroyComponent(Ref<Component> component);

/// Unlike `Hide`, this needs the object to be there.
void Show(Ref<SceneObject> object);
/// Copies a live subtree under `parent`, with the same local pose. References in fields follow into the copy.
Ref<SceneObject> Copy(Ref<SceneObject> original, Ref<SceneObject> parent);
