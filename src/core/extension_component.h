#pragma once

#include "engine/scene/component.h"

/// Timing helpers whose work belongs to a component, and ends when its object is hidden or destroyed.
/// The routines are for the caller to start or await.
namespace ExtensionComponent {

/// Calls the action after `waitTime`, counted in physics steps and rounded up. With no step to wait for, at once.
void Invoke(Ref<Component> component, float waitTime, std::function<void()> action);
Routine DelayAction(Ref<Component> component, float waitTime, std::function<void()> action);
Routine WaitSmoothlyForSeconds(Ref<Component> component, float seconds);

/// The same with arguments, which are stored now and passed to the action then.
template <class Action, class First, class... Rest>
void Invoke(Ref<Component> component, float waitTime, Action action, First first, Rest... rest) {
    Invoke(component, waitTime, std::bind_front(action, first, rest...));
}
template <class Action, class First, class... Rest>
Routine DelayAction(Ref<Component> component, float waitTime, Action action, First first, Rest... rest) {
    return DelayAction(component, waitTime, std::bind_front(action, first, rest...));
}

/// Calls the action at once, and then for ever after each wait in game seconds.
Routine CallRepeatelly(Ref<Component> component, float waitDuration, std::function<void()> action);
/// Calls the action at once, and then for ever at the end of every so many frames.
Routine WaitEveryXFrames(Ref<Component> component, int waitFrameCount, std::function<void()> action);

/// Sets the time scale and remembers the one before, for `PopTimeScale` to bring back.
void PushTimeScale(Ref<Component> component, float scale);
void PopTimeScale(Ref<Component> component);

/// Tells the callback, in a later frame, whether a web request to the project's test address succeeds.
void VerifyInternet(Ref<Component> component, std::function<void(bool)> callback);

}  // namespace ExtensionComponent
