#pragma once

#include "engine/scene/component.h"

/// Delays in game seconds. For delays counted in physics steps, see `ExtensionComponent`.
namespace ComponentExtentsion {

/// A routine, for the caller to start, that waits and then calls the action. It belongs to whoever starts it.
inline Routine DelayMethod(Ref<Component> /*component*/, float waitTime, std::function<void()> action) {
    co_await Seconds(waitTime);
    action();
}

template <class Action, class First, class... Rest>
Routine DelayMethod(Ref<Component> component, float waitTime, Action action, First first, Rest... rest) {
    return DelayMethod(component, waitTime, std::bind_front(action, first, rest...));
}

}  // namespace ComponentExtentsion
