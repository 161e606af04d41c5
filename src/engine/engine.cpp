#include "engine/engine.h"

#include <algorithm>
#include <map>

#include "engine/base/random.h"
#include "engine/scene/scene_graph.h"
#include "engine/time/clock.h"
#include "engine/time/scheduler.h"

namespace {

const EngineOptions* runningOptions = nullptr;
/// In the order in which their objects were made.
std::vector<detail::RunSlot*> runSlots;

std::multimap<SystemOrder, System& (*)()>& RegisteredSystems() {
    static std::multimap<SystemOrder, System& (*)()> systems;
    return systems;
}

/// By the frame in which each is due; those of one frame stay in the order asked.
struct Answers : std::multimap<uint64_t, std::function<void()>> {};

void NotifyEveryone(const std::function<void(Component&)>& callback) {
    for (const Ref<SceneObject> root : PerRun<SceneGraph>().Roots()) {
        for (const Ref<SceneObject> object : root->Subtree(Search::Active)) object->Notify(callback);
    }
}

/// Components guard their own callbacks; this is the edge of the work that belongs to none of them.
template <class Work>
void Guarded(const std::type_info& worker, const Work& work) {
    try {
        work();
    } catch (const std::exception& failure) {
        Log::Error("{}: {}", TypeName(worker), failure.what());
    }
}

}  // namespace

void detail::AdoptForRun(RunSlot& slot, void* object, void (*destroy)(void*)) {
    slot = {object, destroy};
    runSlots.push_back(&slot);
}

bool detail::RegisterSystem(SystemOrder order, System& (*get)()) {
    RegisteredSystems().emplace(order, get);
    return true;
}

Engine::Engine(EngineOptions options) : _options(std::move(options)) {
    if (runningOptions) throw std::logic_error("an engine is already running");
    runningOptions = &_options;
    Random::Seed(_options.seed);
    for (const auto& [order, get] : RegisteredSystems()) _systems.push_back(&get());
}

Engine::~Engine() {
    PerRun<SceneGraph>().TearDownEverything();
    // A destructor may call for an object that has already gone, which is then made and destroyed once more.
    while (!runSlots.empty()) {
        detail::RunSlot& slot = *runSlots.back();
        runSlots.pop_back();
        slot.destroy(slot.object);
        slot = {};
    }
    runningOptions = nullptr;
}

void Engine::RunFrame() {
    SceneGraph& graph = PerRun<SceneGraph>();
    Scheduler& scheduler = PerRun<Scheduler>();

    PerRun<Clock>().BeginFrame();
    Tell(&System::TakeInput);
    graph.RunFirstActive();
    RunPhysicsSteps();

    graph.RunCallbacks(Component::FrameCall::Frame);
    scheduler.ResumeDue(Scheduler::Moment::Frame);
    Tell(&System::Update);
    graph.RunCallbacks(Component::FrameCall::LateFrame);
    Tell(&System::LateUpdate);
    scheduler.ResumeDue(Scheduler::Moment::EndOfFrame);

    graph.DestroyDoomed();
    graph.ChangeScenes(_systems);
    RunAnswers();
    // A scene that an answer replaces must not play another frame: a stage that is being left could still be won.
    graph.ChangeScenes(_systems);
    // What a new scene or a loaded stage destroys as it is placed must not live through a frame.
    graph.DestroyDoomed();
    Tell(&System::EndFrame);
}

void Engine::RunPhysicsSteps() {
    while (PerRun<Clock>().TakeStep()) {
        const float seconds = Time::PhysicsStep();
        PerRun<SceneGraph>().RunCallbacks(Component::FrameCall::PhysicsStep);
        for (System* system : _systems) Guarded(typeid(*system), [&] { system->BeforeStep(seconds); });
        for (System* system : _systems) Guarded(typeid(*system), [&] { system->Step(seconds); });
        Tell(&System::AfterStep);
        PerRun<Scheduler>().ResumeDue(Scheduler::Moment::PhysicsStep);
    }
}

void Engine::RunAnswers() {
    Answers& answers = PerRun<Answers>();
    std::vector<std::function<void()>> due;
    while (!answers.empty() && answers.begin()->first <= Time::FrameCount()) {
        due.push_back(std::move(answers.extract(answers.begin()).mapped()));
    }
    for (const auto& answer : due) Guarded(typeid(Answers), answer);
}

void Engine::SetPaused(bool paused) {
    NotifyEveryone([paused](Component& component) { component.ApplicationPaused(paused); });
    if (paused) Tell(&System::Suspended);
}

void Engine::Quit() {
    NotifyEveryone(&Component::ApplicationQuitting);
    Tell(&System::Suspended);
}

const EngineOptions& Engine::Options() {
    static const EngineOptions kDefaults;
    return runningOptions ? *runningOptions : kDefaults;
}

void Engine::Defer(int frames, std::function<void()> answer) {
    PerRun<Answers>().emplace(Time::FrameCount() + std::max(frames, 0), std::move(answer));
}

void Engine::Defer(int frames, Ref<Component> owner, std::function<void()> answer) {
    Defer(frames, [owner, answer = std::move(answer)] {
        if (owner) owner->Guarded(answer);
    });
}

void Engine::Tell(void (System::*hook)()) {
    for (System* system : _systems) Guarded(typeid(*system), [&] { (system->*hook)(); });
}
