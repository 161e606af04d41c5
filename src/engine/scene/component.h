#pragma once

#include "engine/base/log.h"
#include "engine/physics/contact.h"
#include "engine/scene/event.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/time/routine.h"
#include "engine/time/time.h"

class TweenMaker;

/// A piece of behaviour on a scene object. A derived class replaces its base's callback unless it calls it.
/// Templates may give any component `enabled: false`.
class Component : public Referent, public std::enable_shared_from_this<Component> {
public:
    using Factory = std::shared_ptr<Component> (*)();

    /// Once, when its object is first active, enabled or not. Fields are set by then.
    virtual void Created() {}
    /// Where a template places it: checks what its fields say together, once all are read, and throws a `DataError`
    /// at the line of a fault, so that a slip stops the template from placing rather than failing in play.
    virtual void CheckFields() const {}
    virtual void Enabled() {}
    /// Once, after it is first enabled and before its first `Frame`.
    virtual void FirstActive() {}
    virtual void Frame() {}
    virtual void LateFrame() {}
    /// Before each step of the simulation.
    virtual void PhysicsStep() {}
    virtual void Disabled() {}
    /// Only if it was created. What is destroyed along with it is still readable.
    virtual void Destroyed() {}

    // These reach every component of an active object, enabled or not.
    virtual void TriggerEnter(Ref<Collider> /*other*/) {}
    virtual void TriggerStay(Ref<Collider> /*other*/) {}
    virtual void TriggerExit(Ref<Collider> /*other*/) {}
    virtual void CollisionEnter(const Collision&) {}
    virtual void CollisionStay(const Collision&) {}
    virtual void CollisionExit(const Collision&) {}
    virtual void ParticlesStopped() {}
    virtual void ParticleHit(Ref<SceneObject> /*other*/) {}
    virtual void BecameInvisible() {}
    virtual void ApplicationPaused(bool /*paused*/) {}
    virtual void ApplicationQuitting() {}

    /// Asks for its `Frame` to run before those of ordinary components.
    virtual bool GoesFirst() const { return false; }

    /// The callbacks that every frame or step makes.
    enum class FrameCall { Frame, LateFrame, PhysicsStep };
    static constexpr size_t kFrameCalls = 3;
    /// Whether its class replaces that callback, so that it is worth making. True for a component made other than
    /// by `Make`.
    bool Replaces(FrameCall call) const { return _replaced & (1u << static_cast<unsigned>(call)); }
    /// Makes a `T` that knows which frame callbacks its class replaces, as every factory of components does.
    template <class T>
    static std::shared_ptr<T> Make();

    Ref<SceneObject> Object() const { return _object; }
    /// Shorthand for a look-up on its own object.
    template <class T>
    Ref<T> Get() const {
        return _object->Get<T>();
    }

    /// Its own flag, whether or not its object is active.
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an active object: between `Enabled` and `Disabled`.
    bool IsLive() const { return _live; }
    /// It or its object is to be destroyed at the end of this frame.
    bool IsDoomed() const;
    /// The scene that it is in, or was last in.
    SceneId Scene() const;

    /// Runs a routine up to its first wait. It ends when stopped, when this component is destroyed or when the object
    /// is hidden, but not when the component is disabled. On a hidden object nothing starts.
    RoutineHandle Start(Routine routine);
    /// Calls `action` after so many game seconds.
    RoutineHandle After(float seconds, std::function<void()> action);
    /// Calls `action` after `delay` game seconds and then every `period`, until stopped.
    RoutineHandle Repeat(float delay, float period, std::function<void()> action);
    void StopRoutines();

    /// Makes tweens, which end at the latest with this component's scene.
    TweenMaker Tween();

    /// Subscribes a method of this component, or any function, until this component is destroyed.
    template <class... Args, class Function>
    void Listen(Event<Args...>& event, Function handler) {
        event.Add(this, std::move(handler));
    }
    /// The same, until this component is disabled.
    template <class... Args, class Function>
    void ListenWhileEnabled(Event<Args...>& event, Function handler) {
        event.Add(this, std::move(handler));
        _subscriptions.push_back(event.RemoverOfNewest());
    }

    /// Keeps the memory, though not the component, alive: for a callback that may run after its destruction.
    std::shared_ptr<Component> KeepAlive() { return shared_from_this(); }
    /// The edge of a callback: whatever `callback` throws is logged as one error that names this component.
    /// While it runs, this is the component at work, which `RunningComponentPlace` names.
    template <class Function>
    void Guarded(Function&& callback) {
        const RunningScope running(this);
        try {
            callback();
        } catch (const std::exception& failure) {
            ReportFailure(failure);
        }
    }

    std::string ClassName() const;
    /// Everything that FIELDS and CALLS declare, a base's first.
    FieldList Fields();

private:
    friend class Assembly;
    friend class FieldGroup;
    friend class SceneGraph;
    friend class SceneObject;
    friend class Scheduler;
    friend std::string RunningComponentPlace();

    /// Sets the running component for a scope, and restores the one before.
    class RunningScope {
    public:
        explicit RunningScope(Component* component) : _outer(std::exchange(_running, component)) {}
        ~RunningScope() { _running = _outer; }
        RunningScope(const RunningScope&) = delete;
        RunningScope& operator=(const RunningScope&) = delete;

    private:
        Component* _outer;
    };
    static thread_local Component* _running;

    void RunCreated();
    /// Calls `Enabled` or `Disabled` if the flags now ask for it.
    void RefreshLive();
    /// "Class on Path (file:line)", as its errors begin.
    std::string Place() const;
    void ReportFailure(const std::exception& failure) const;

    Ref<SceneObject> _object;
    Factory _make = nullptr;
    /// Where a template gives it, if one does: failures name that line.
    Data _writtenAt;
    const FieldGroup* _lastGroup = nullptr;
    std::vector<std::function<void()>> _subscriptions;
    SceneId _lastScene = kLastingScene;
    int _routineCount = 0;
    bool _enabled = true;
    bool _created = false;
    bool _live = false;
    bool _started = false;
    bool _listed = false;
    bool _doomed = false;
    /// A bit for each `FrameCall` that its class replaces.
    uint8_t _replaced = (1u << kFrameCalls) - 1;
};

template <class T>
std::shared_ptr<T> Component::Make() {
    using Callback = void (Component::*)();
    // A callback named through `T` is a member of the class that declares it last. A replacement that cannot be named
    // from here counts as one.
    constexpr bool frame = !requires {
        requires std::is_same_v<decltype(&T::Frame), Callback>;
    };
    constexpr bool late = !requires {
        requires std::is_same_v<decltype(&T::LateFrame), Callback>;
    };
    constexpr bool step = !requires {
        requires std::is_same_v<decltype(&T::PhysicsStep), Callback>;
    };
    auto made = std::make_shared<T>();
    made->_replaced = static_cast<uint8_t>(frame << static_cast<unsigned>(FrameCall::Frame) |
                                           late << static_cast<unsigned>(FrameCall::LateFrame) |
                                           step << static_cast<unsigned>(FrameCall::PhysicsStep));
    return made;
}

/// Where the innermost component callback that runs now is, as `Component::Place` gives it; empty outside them.
/// For errors that are not thrown, so that they too say where they came from.
std::string RunningComponentPlace();

/// The class's name as written in the code, with no namespace.
std::string TypeName(const std::type_info& type);

namespace detail {
/// Stops the program if another file has registered the name: which class a template got would depend on the order
/// of linking.
bool RegisterComponent(std::string_view name, Component::Factory make, std::string_view file);
}  // namespace detail

/// The source file that registered a component class, from the project's folder; empty for a name that none did.
std::string_view SourceFileOfComponent(std::string_view name);

/// Lets templates name the class. Write it once, in the class's source file.
#define REGISTER_COMPONENT(Class)                                                                      \
    [[maybe_unused]] static const bool NAME_WITH_LINE(kComponentOfLine) = ::detail::RegisterComponent( \
        #Class, [] { return std::shared_ptr<Component>(Component::Make<Class>()); }, __FILE__);
