/*
 * Gives components delays, repeats, a reachability check and nested time scales. Invoke and
 * VerifyInternet start their routines on the component, while the other routines are returned for
 * the caller to run.
 */
#include "core/extension_component.h"

#include <cmath>

#include "engine/system.h"
#include "framework/native/host.h"
#include "framework/settings/project_setting.h"

namespace {

struct SavedTimeScales {
    std::vector<float> stackTimeScale;
};

Routine AwaitReachability(Host::Probe probe, std::function<void(bool)> callback) {
    std::optional<bool> isReachable;
    while (!isReachable) {
        // Waits before the first probe too, so the callback never runs in the frame that started
        // it.
        co_await NextFrame();
        isReachable = probe();
    }
    callback(*isReachable);
}

}  // namespace

namespace ExtensionComponent {

void Invoke(Ref<Component> component, float waitTime, std::function<void()> action) {
    component->Start(DelayAction(component, waitTime, std::move(action)));
}

Routine DelayAction(Ref<Component> component, float waitTime, std::function<void()> action) {
    co_await WaitSmoothlyForSeconds(component, waitTime);
    action();
}

Routine WaitSmoothlyForSeconds(Ref<Component>, float seconds) {
    // Rounds up to whole physics steps: at 0.02 a step, 0.05 seconds is 2.5 steps and waits 3.
    // Zero or less waits for none.
    for (float steps = std::ceil(seconds / Time::PhysicsStep()); steps > 0; --steps) co_await NextPhysicsStep();
}

Routine CallRepeatelly(Ref<Component>, float waitDuration, std::function<void()> action) {
    while (true) {
        action();
        co_await Seconds(waitDuration);
    }
}

Routine WaitEveryXFrames(Ref<Component>, int waitFrameCount, std::function<void()> action) {
    while (true) {
        action();
        // Waits at least one frame even for a count of 0, or the endless loop would never yield.
        for (int frames = 0; frames < std::max(waitFrameCount, 1); ++frames) co_await EndOfFrame();
    }
}

void PushTimeScale(Ref<Component>, float scale) {
    // Saves the scale being replaced, so pushes nest: from 1, pushing 0.5 and then 0 pops back to
    // 0.5 and then to 1.
    PerRun<SavedTimeScales>().stackTimeScale.push_back(Time::Scale());
    Time::SetScale(scale);
}

void PopTimeScale(Ref<Component>) {
    std::vector<float>& stack = PerRun<SavedTimeScales>().stackTimeScale;
    if (stack.empty()) return Log::Warning("No timeScale to pop");
    Time::SetScale(stack.back());
    stack.pop_back();
}

void VerifyInternet(Ref<Component> component, std::function<void(bool)> callback) {
    const Host::Probe probe = Host::Current().Reach(ProjectSetting::Entity().ReachabilityURL());
    component->Start(AwaitReachability(probe, std::move(callback)));
}

}  // namespace ExtensionComponent
