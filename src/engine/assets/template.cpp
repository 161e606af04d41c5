#include "engine/assets/template.h"

#include "engine/assets/assembly.h"
#include "engine/scene/scenes.h"

namespace {

const Blueprint& Require(const std::shared_ptr<const Blueprint>& blueprint) {
    if (!blueprint) detail::ThrowAbsent(typeid(Template));
    return *blueprint;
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
    return Assembly::Place(Require(_blueprint), parent.TryGet(), Scenes::Current(), std::nullopt);
}

Ref<SceneObject> Template::PlaceAt(Vec3 position, Ref<SceneObject> parent) const {
    return Assembly::Place(Require(_blueprint), parent.TryGet(), Scenes::Current(), position);
}
