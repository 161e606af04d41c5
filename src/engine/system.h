#pragma once

#include <memory>
#include <typeinfo>

#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"

/// The order in which systems get each hook.
enum class SystemOrder {
    Input,
    Interface,
    Physics,
    Ropes,
    Fracture,
    Tweens,
    Animation,
    Particles,
    Visuals,
    Sound,
    Store
};

/// A part of the engine that works through every frame. Each engine has one of each, reached with `PerRun`.
class System {
public:
    virtual ~System() = default;

    /// After the frame's input has been read, before any script sees it.
    virtual void TakeInput() {}
    /// In each physics step, after the components' step callbacks.
    virtual void BeforeStep(float /*seconds*/) {}
    virtual void Step(float /*seconds*/) {}
    /// After every system has stepped and before the routines that wait on steps: where contacts are reported.
    virtual void AfterStep() {}
    /// After frame callbacks and routines, before late callbacks.
    virtual void Update() {}
    /// After late callbacks, before end-of-frame routines.
    virtual void LateUpdate() {}
    /// Last in the frame, after destruction, scene changes and answers.
    virtual void EndFrame() {}

    /// Every object of that scene has been destroyed.
    virtual void SceneUnloaded(SceneId) {}
    /// A plain load has removed the old scenes and not yet placed the new one: the time to start afresh.
    virtual void ScenesReplaced() {}
    /// The components have heard that the application pauses or quits.
    virtual void Suspended() {}
};

namespace detail {

/// Where one type's object is kept while an engine runs.
struct RunSlot {
    void* object = nullptr;
    void (*destroy)(void*) = nullptr;
};

void AdoptForRun(RunSlot& slot, void* object, void (*destroy)(void*));
bool RegisterSystem(SystemOrder order, System& (*get)());

}  // namespace detail

/// The running engine's one `T`: made on first use, and destroyed with the engine, after all scene objects and in
/// reverse order of making. Use it in place of a static variable, so that a new engine starts clean.
template <class T>
T& PerRun() {
    static detail::RunSlot slot;
    if (!slot.object) detail::AdoptForRun(slot, new T(), [](void* object) { delete static_cast<T*>(object); });
    return *static_cast<T*>(slot.object);
}

/// Has every engine make the system when it starts, and call its hooks.
#define REGISTER_SYSTEM(Class, order)                                  \
    [[maybe_unused]] static const bool NAME_WITH_LINE(kSystemOfLine) = \
        ::detail::RegisterSystem(order, []() -> System& { return PerRun<Class>(); });
