/*
 * Unfolds parsed data into a Blueprint once, then places objects from it as often as asked. Copies
 * of a Template share that blueprint through a const pointer. Both ways of placing first require
 * the blueprint to exist, then go through one recursion limit to Assembly::Place with the current
 * scene.
 */
#include "engine/assets/template.h"

#include "engine/assets/assembly.h"
#include "engine/base/log.h"
#include "engine/base/recursion_limit.h"
#include "engine/scene/scenes.h"
#include "engine/system.h"

namespace {

const Blueprint& Require(const std::shared_ptr<const Blueprint>& blueprint) {
    if (!blueprint) detail::ThrowAbsent(typeid(Template));
    return *blueprint;
}

struct PlacingLimit : RecursionLimit {};

/// A component may place a template as it is created, and that template may be the one that it is in.
Ref<SceneObject> PlaceWithinLimit(const Blueprint& blueprint, Ref<SceneObject> parent, std::optional<Vec3> position) {
    // Stays null when the limit is reached, as only the first callback sets it; the caller then
    // gets an empty reference.
    Ref<SceneObject> root;
    PerRun<PlacingLimit>().Run([&] { root = Assembly::Place(blueprint, parent.TryGet(), Scenes::Current(), position); },
                               [&] { Log::Error("{}: this template places itself", blueprint.source.Where()); });
    return root;
}

}  // namespace

Template Template::From(const Data& source, std::string_view name) {
    Template made;
    made._blueprint = std::make_shared<Blueprint>(Blueprint::From(source, name));
    return made;
}

const Data& Template::Source() const {
    return Require(_blueprint).source;
}

Ref<SceneObject> Template::Place(Ref<SceneObject> parent) const {
    return PlaceWithinLimit(Require(_blueprint), parent, std::nullopt);
}

Ref<SceneObject> Template::PlaceAt(Vec3 position, Ref<SceneObject> parent) const {
    return PlaceWithinLimit(Require(_blueprint), parent, position);
}
