/*
 * Keeps a component's state in step with its flags and its object, and makes its callbacks so that
 * an exception ends in the log. Created has to run before the component can go live, and
 * RefreshLive then calls Enabled or Disabled only when the combined state changes. Timed calls are
 * routines handed to the scheduler.
 */
#include "engine/scene/component.h"

#include <cxxabi.h>

#include "engine/scene/scene_graph.h"
#include "engine/time/scheduler.h"

namespace {

Routine CallAfter(float seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
}

Routine CallRepeatedly(float delay, float period, std::function<void()> action) {
    // Counting from the start keeps the rounding to whole frames from adding up.
    for (double due = Time::Now() + delay;; due += period) {
        // With a delay of 1 and a period of 0.5, waking at 1.02 makes the next wait 0.48.
        co_await Seconds(static_cast<float>(due - Time::Now()));
        action();
    }
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) != enabled) RefreshLive();
}

bool Component::IsDoomed() const {
    return _doomed || !_object || _object->IsDoomed();
}

SceneId Component::Scene() const {
    return _object ? _object->Scene() : _lastScene;
}

RoutineHandle Component::Start(Routine routine) {
    // The enabled flag plays no part here. A refused start gives an empty handle.
    if (!Id().Resolve() || !IsActive(_object)) return {};
    return PerRun<Scheduler>().Start(*this, std::move(routine));
}

RoutineHandle Component::After(float seconds, std::function<void()> action) {
    return Start(CallAfter(seconds, std::move(action)));
}

RoutineHandle Component::Repeat(float delay, float period, std::function<void()> action) {
    return Start(CallRepeatedly(delay, period, std::move(action)));
}

void Component::StopRoutines() {
    if (_routineCount > 0) PerRun<Scheduler>().StopAll(*this);
}

std::string Component::ClassName() const {
    return TypeName(typeid(*this));
}

FieldList Component::Fields() {
    FieldList list;
    if (_lastGroup) _lastGroup->Describe(list);
    list.Add("enabled", _enabled);
    list.AddMethod("SetEnabled", this, &Component::SetEnabled);
    return list;
}

void Component::RunCreated() {
    if (_created || !IsActive(_object)) return;
    // Set before the callback, so that neither a nested call nor an exception makes Created run
    // twice.
    _created = true;
    Guarded([this] { Created(); });
}

void Component::RefreshLive() {
    const bool live = _created && _enabled && Id().Resolve() && IsActive(_object);
    // `_live` changes before the callbacks, so a nested call that finds the same state does
    // nothing.
    if (std::exchange(_live, live) == live) return;
    if (live) {
        PerRun<SceneGraph>().Enlist(*this);
        Guarded([this] { Enabled(); });
    } else {
        // Emptied before Disabled runs, so events raised there no longer reach these handlers.
        for (const auto& unsubscribe : std::exchange(_subscriptions, {})) unsubscribe();
        Guarded([this] { Disabled(); });
    }
}

thread_local Component* Component::_running = nullptr;

std::string RunningComponentPlace() {
    return Component::_running ? Component::_running->Place() : "";
}

std::string Component::Place() const {
    const std::string written = _writtenAt.Where();
    const std::string where = written == "code" ? "" : fmt::format(" ({})", written);
    return fmt::format("{} on {}{}", ClassName(), _object ? _object->Path() : "a destroyed object", where);
}

void Component::ReportFailure(const std::exception& failure) const {
    Log::Error("{}: {}", Place(), failure.what());
}

std::string TypeName(const std::type_info& type) {
    // The demangler allocates its result with malloc, hence `free`. If it fails, the raw name is
    // used.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = readable ? readable.get() : type.name();
    // Searching only before the first `<` passes over scopes in template arguments:
    // `a::List<b::Item>` gives `List<b::Item>`.
    const size_t scope = name.substr(0, name.find('<')).rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}
