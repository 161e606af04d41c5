/*
 * Owns the object tree through its roots and takes components through their lives: Enlist notes
 * those that go live, RunFirstActive and RunCallbacks call them, and DestroyDoomed removes them.
 * Doom and the scene requests only take notes, which DestroyDoomed and ChangeScenes act on later,
 * so a callback can make them while lists are being walked. The lists hold checked references, so
 * an entry whose target is gone reads as absent. The Scenes functions forward to this graph.
 */
#include "engine/scene/scene_graph.h"

#include <algorithm>

#include "engine/assets/assembly.h"
#include "engine/assets/resources.h"
#include "engine/scene/scenes.h"
#include "engine/time/clock.h"

namespace {

std::string ScenePath(std::string_view name) {
    return fmt::format("scenes/{}", name);
}

}  // namespace

SceneObject& SceneGraph::MakeObject(std::string name, SceneObject* parent, SceneId scene) {
    std::unique_ptr<SceneObject> object(new SceneObject(std::move(name), parent ? parent->_scene : scene));
    // SiblingsOf picks the owning list by _parent, so the parent has to be set first.
    object->_parent = parent;
    auto& siblings = SiblingsOf(*object);
    return *siblings.emplace_back(std::move(object));
}

std::vector<std::unique_ptr<SceneObject>>& SceneGraph::SiblingsOf(const SceneObject& object) {
    return object._parent ? object._parent->_children : _roots;
}

std::unique_ptr<SceneObject> SceneGraph::Unlink(SceneObject& object) {
    auto& siblings = SiblingsOf(object);
    const auto place = std::ranges::find(siblings, &object, &std::unique_ptr<SceneObject>::get);
    std::unique_ptr<SceneObject> owned = std::move(*place);
    siblings.erase(place);
    return owned;
}

void SceneGraph::Relink(SceneObject& object, SceneObject* parent) {
    if (parent && parent->IsWithin(&object)) throw std::logic_error(object.Path() + " cannot go under itself");
    // Unlink finds the old list through _parent, so it has to run before _parent changes.
    std::unique_ptr<SceneObject> owned = Unlink(object);
    object._parent = parent;
    SiblingsOf(object).push_back(std::move(owned));
    if (parent && parent->_scene != object._scene) {
        for (const Ref<SceneObject> moved : object.Subtree()) moved->_scene = parent->_scene;
    }
    object.Moved();
}

std::vector<Ref<SceneObject>> SceneGraph::Roots() const {
    std::vector<Ref<SceneObject>> roots;
    for (const auto& root : _roots) roots.push_back(root.get());
    return roots;
}

void SceneGraph::Enlist(Component& component) {
    if (!component._started) _starting.push_back(&component);
    // _listed stays set until DestroyDoomed drops the entry, so a component that goes off and on
    // again before that is neither called twice nor moved back in the order.
    if (std::exchange(component._listed, true)) return;
    for (size_t call = 0; call < _callees.size(); ++call) {
        if (!component.Replaces(static_cast<Component::FrameCall>(call))) continue;
        (component.GoesFirst() ? _callees[call].first : _callees[call].ordinary).push_back(&component);
    }
}

// FirstActive may bring further components to life, so batches are taken until none is left. A
// component that is no longer live is skipped with _started still false, and Enlist notes it again
// when it next goes live.
void SceneGraph::RunFirstActive() {
    while (!_starting.empty()) {
        for (const Ref<Component> component : std::exchange(_starting, {})) {
            if (!component || !component->_live || std::exchange(component->_started, true)) continue;
            component->Guarded([&] { component->FirstActive(); });
        }
    }
}

void SceneGraph::RunCallbacks(Component::FrameCall call) {
    // Indexed by the value of FrameCall, so the order here must follow that enum.
    static constexpr std::array<void (Component::*)(), Component::kFrameCalls> kCallbacks{
        &Component::Frame, &Component::LateFrame, &Component::PhysicsStep};
    const auto callback = kCallbacks[static_cast<size_t>(call)];
    RunFirstActive();
    const Callees& callees = _callees[static_cast<size_t>(call)];
    for (const auto* list : {&callees.first, &callees.ordinary}) {
        // By index, since a callback may add to the list.
        for (size_t i = 0, count = list->size(); i < count; ++i) {
            // The count is fixed when a list is begun, so what a callback appends to that list
            // waits for the next pass. One that a first callee adds to the ordinary list is
            // skipped if it has not had FirstActive.
            Component* component = (*list)[i].TryGet();
            if (component && component->_live && component->_started)
                component->Guarded([&] { (component->*callback)(); });
        }
    }
}

void SceneGraph::Doom(SceneObject& object) {
    if (!std::exchange(object._doomed, true)) _doomedObjects.push_back(&object);
}

void SceneGraph::Doom(Component& component) {
    if (!std::exchange(component._doomed, true)) _doomedComponents.push_back(&component);
}

void SceneGraph::DestroyDoomed() {
    // Destroyed callbacks may doom more, so this repeats until both queues are empty. Each batch
    // is moved out first, which lets new requests gather in an empty queue.
    while (!_doomedComponents.empty() || !_doomedObjects.empty()) {
        for (const Ref<Component> component : std::exchange(_doomedComponents, {})) {
            if (component) DestroyNow(*component);
        }
        TearDown(std::exchange(_doomedObjects, {}));
    }
    for (Callees& callees : _callees) {
        for (auto* list : {&callees.first, &callees.ordinary}) {
            std::erase_if(*list, [](Ref<Component> listed) {
                Component* component = listed.TryGet();
                // Entries that are not live are dropped too; clearing _listed lets Enlist add them
                // again, at the end, when they return.
                if (component) component->_listed = component->_live;
                return !component || !component->_live;
            });
        }
    }
}

void SceneGraph::DestroyNow(Component& component) {
    component.SetEnabled(false);
    if (component._created) component.Guarded([&] { component.Destroyed(); });
    component.StopRoutines();
    component._lastScene = component.Scene();
    component.Retire();
    // The temporary from KeepAlive holds the component until the erase is over.
    std::erase(component.Object()->_components, component.KeepAlive());
}

// Works in passes over all the subtrees: switch off, call Destroyed, then unlink and free. The
// Destroyed callbacks thus run while the objects being torn down can still reach one another.
void SceneGraph::TearDown(const std::vector<Ref<SceneObject>>& objects) {
    std::vector<Ref<SceneObject>> present;
    std::ranges::copy_if(objects, std::back_inserter(present), [](Ref<SceneObject> object) { return bool(object); });
    for (const Ref<SceneObject> object : present) object->_doomed = true;
    for (const Ref<SceneObject> object : present) {
        // _dormant keeps the object inactive even if a callback calls SetActive(true).
        object->_dormant = true;
        object->RefreshActive();
    }
    for (const Ref<SceneObject> object : present) {
        for (const Ref<Component> component : object->GetAllInChildren<Component>(Search::All)) {
            // Clearing _created first gives a component one call, even if its object lies in two
            // of the listed subtrees.
            if (std::exchange(component->_created, false)) component->Guarded([&] { component->Destroyed(); });
        }
    }
    for (const Ref<SceneObject> object : present) {
        // A subtree listed after one that holds it has gone with that one.
        if (!object) continue;
        // The subtree is freed at the end of this turn, after its components and objects are
        // retired, so no reference resolves to something half destroyed.
        const std::unique_ptr<SceneObject> owned = Unlink(*object);
        for (const Ref<Component> component : owned->GetAllInChildren<Component>(Search::All)) {
            component->_lastScene = owned->_scene;
            component->Retire();
        }
        for (const Ref<SceneObject> member : owned->Subtree()) member->Retire();
    }
}

void SceneGraph::TearDownRoots(const std::function<bool(const SceneObject&)>& goes) {
    while (true) {
        std::vector<Ref<SceneObject>> going = Roots();
        std::erase_if(going, [&](Ref<SceneObject> root) { return !goes(*root); });
        if (going.empty()) return;
        TearDown(going);
    }
}

void SceneGraph::TearDownEverything() {
    // Lasting objects go last, so the Destroyed callbacks of the other scenes can still use them.
    TearDownRoots([](const SceneObject& root) { return root.Scene() != kLastingScene; });
    TearDownRoots([](const SceneObject&) { return true; });
}

bool SceneGraph::IsLoaded(std::string_view name) const {
    return std::ranges::find(_scenes, name, &Scene::name) != _scenes.end();
}

void SceneGraph::ChangeScenes(const std::vector<System*>& systems) {
    if (const std::optional<std::string> next = std::exchange(_nextScene, {})) Replace(*next, systems);
    // What the new scene asks for as it is created arrives with it, before anything in it is first active.
    for (const Change& change : std::exchange(_changes, {})) {
        if (!change.add) {
            Remove(change.name, systems);
        } else if (const Template content = Resources::LoadTemplate(ScenePath(change.name))) {
            Open(change.name, content);
        }
    }
}

void SceneGraph::Replace(const std::string& name, const std::vector<System*>& systems) {
    // Loaded before anything is torn down, so a scene that cannot be loaded leaves the current one
    // in place.
    const Template content = Resources::LoadTemplate(ScenePath(name));
    if (!content) return;
    TearDownRoots([](const SceneObject& root) { return root.Scene() != kLastingScene; });
    for (System* system : systems) {
        for (const Scene& scene : _scenes) system->SceneUnloaded(scene.id);
    }
    // Drops requests made up to here, including those from Destroyed callbacks. Requests made
    // while Open runs are kept.
    _nextScene.reset();
    _changes.clear();
    PerRun<Clock>().RestartStepPhase();
    for (System* system : systems) system->ScenesReplaced();
    _scenes.clear();
    Open(name, content);
}

void SceneGraph::Remove(const std::string& name, const std::vector<System*>& systems) {
    // The search starts past the current scene, which can only be replaced. If a scene was added
    // twice, the earlier one goes.
    const auto scene =
        std::find_if(_scenes.begin() + 1, _scenes.end(), [&](const Scene& added) { return added.name == name; });
    if (scene == _scenes.end()) return;
    const SceneId id = scene->id;
    _scenes.erase(scene);
    TearDownRoots([id](const SceneObject& root) { return root.Scene() == id; });
    for (System* system : systems) system->SceneUnloaded(id);
}

void SceneGraph::Open(const std::string& name, const Template& content) {
    // Listed before its objects are placed, so that Current and IsLoaded already know the scene
    // during placement. Ids only grow: the initial empty scene has 1, so the first one opened gets
    // 2.
    _scenes.push_back({++_lastSceneId, name});
    Assembly::Place(*content._blueprint, nullptr, _lastSceneId, std::nullopt);
    Loaded(name, _scenes.size() > 1);
}

// The last Load before ChangeScenes wins, and if it succeeds, additions and removals already
// queued are discarded.
void Scenes::Load(std::string name) {
    PerRun<SceneGraph>().RequestLoad(std::move(name));
}

void Scenes::LoadAdditive(std::string name) {
    PerRun<SceneGraph>().RequestAddition(std::move(name));
}

void Scenes::Unload(std::string name) {
    PerRun<SceneGraph>().RequestRemoval(std::move(name));
}

bool Scenes::IsLoaded(std::string_view name) {
    return PerRun<SceneGraph>().IsLoaded(name);
}

bool Scenes::Exists(std::string_view name) {
    return Resources::Exists(ScenePath(name));
}

// The reference points into the scene list, so copy the name to keep it past a scene change.
const std::string& Scenes::CurrentName() {
    return PerRun<SceneGraph>().Current().name;
}

SceneId Scenes::Current() {
    return PerRun<SceneGraph>().Current().id;
}

Event<std::string, bool>& Scenes::Loaded() {
    return PerRun<SceneGraph>().Loaded;
}

std::vector<Ref<SceneObject>> Scenes::Roots() {
    return PerRun<SceneGraph>().Roots();
}

Ref<SceneObject> Scenes::FindObject(std::string_view name) {
    for (const Ref<SceneObject> root : Roots()) {
        for (const Ref<SceneObject> object : root->Subtree(Search::Active)) {
            // Subtree includes the root even when it is hidden, so IsActive still has to be
            // checked.
            if (object->IsActive() && object->Name() == name) return object;
        }
    }
    return {};
}
