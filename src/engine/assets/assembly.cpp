/*
 * Builds live objects, either from a blueprint or from an existing object. Both ways first make
 * the whole tree, then fill in the fields, since a field may refer to an object that comes later,
 * and call `RefreshActive` on the root last. `Place` resolves references by name through
 * `PlacedNames`; `Copy` takes the values over as they are and then redirects the handles that
 * point inside the original.
 */
#include "engine/assets/assembly.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/scene_graph.h"

namespace {

/// The names of a blueprint, as one of its objects sees them.
class PlacedNames final : public Names {
public:
    PlacedNames(const Blueprint& blueprint, const std::vector<SceneObject*>& objects, int self)
        : _blueprint(blueprint), _objects(objects), _self(self) {}

    // `_objects` runs parallel to the blueprint's list, so an index found in one is good for the
    // other.
    Ref<SceneObject> Find(const Data& name) const override { return _objects[_blueprint.Find(name, _self)]; }

private:
    const Blueprint& _blueprint;
    const std::vector<SceneObject*>& _objects;
    int _self;
};

}  // namespace

Ref<SceneObject> Assembly::Place(const Blueprint& blueprint, SceneObject* parent, SceneId scene,
                                 std::optional<Vec3> position) {
    std::vector<SceneObject*> objects;
    for (const Blueprint::ObjectPlan& plan : blueprint.objects) {
        // Parents stand before their children in the blueprint, so the parent has been made by
        // now. A negative parent marks the root, which goes under the one passed in.
        objects.push_back(&MakeObject(plan, plan.parent < 0 ? parent : objects[plan.parent], scene));
    }
    SceneObject& root = *objects.front();
    // Declared outside the `try`, so that the handler can tell which object was being filled.
    size_t i = 0;
    try {
        for (; i < objects.size(); ++i) {
            const PlacedNames names(blueprint, objects, static_cast<int>(i));
            const auto& plans = blueprint.objects[i].components;
            for (size_t k = 0; k < plans.size(); ++k) {
                // `MakeObject` attaches components in the order of their plans, so `k` picks the
                // matching pair.
                Component& component = *objects[i]->_components[k];
                component._writtenAt = plans[k].fields;
                const FieldList fields = component.Fields();
                if (!plans[k].replaced.empty()) {
                    // Into a spare, so that the value which a later key gives is all that counts.
                    const std::shared_ptr<Component> spare = plans[k].make();
                    // The overridden values are still read, so a fault in one is reported although
                    // its value is not used.
                    const FieldList spareFields = spare->Fields();
                    for (const Data& replaced : plans[k].replaced) spareFields.Read(replaced, names);
                }
                fields.Read(plans[k].fields, names);
                if (const std::vector<std::string_view> unset = fields.UnsetReferences(); !unset.empty()) {
                    plans[k].fields.Fail(fmt::format("{} on {} needs \"{}\", which is not set", plans[k].className,
                                                     objects[i]->Name(), fmt::join(unset, "\", \"")));
                }
                component.CheckFields();
            }
        }
    } catch (const DataError& fault) {
        Log::Error("{}", Blueprint::InPiece(fault, blueprint.objects[i].usedAt));
        // Some objects may have their fields and others not, so the whole tree goes, from the root
        // down.
        PerRun<SceneGraph>().TearDown({&root});
        return {};
    }
    // Before `RefreshActive`, so that whatever it sets off finds the object in its final place.
    if (position) root.SetPosition(*position);
    root.RefreshActive();
    return &root;
}

SceneObject& Assembly::MakeObject(const Blueprint::ObjectPlan& plan, SceneObject* parent, SceneId scene) {
    SceneObject& object = PerRun<SceneGraph>().MakeObject(plan.name, parent, scene);
    object._tag = plan.tag;
    object._layer = plan.layer;
    object._shown = plan.shown;
    object.SetLocalPosition(plan.position);
    object.SetLocalAngles(plan.angles);
    object.SetLocalScale(plan.scale);
    // The factory is stored along with the component, because `CopyObjects` needs it to make a
    // twin.
    for (const Blueprint::ComponentPlan& component : plan.components) object.Attach(component.make(), component.make);
    return object;
}

Ref<SceneObject> Assembly::Copy(const SceneObject& original, SceneObject* parent) {
    SceneGraph& graph = PerRun<SceneGraph>();
    std::vector<std::pair<Handle, Handle>> copies;
    // Built at the root first, so that an object can be copied under itself.
    SceneObject& root = CopyObjects(original, nullptr, copies);
    if (parent) graph.Relink(root, parent);

    const Remap remap = [&](Handle id) {
        // If object 4 was copied as 9, a reference to 4 becomes 9. A handle that is not in the
        // list points outside the copied tree and stays as it is.
        const auto copy = std::ranges::find(copies, id, &std::pair<Handle, Handle>::first);
        return copy == copies.end() ? id : copy->second;
    };
    for (const Ref<Component> component : root.GetAllInChildren<Component>(Search::All))
        component->Fields().RemapAll(remap);
    root.RefreshActive();
    return &root;
}

SceneObject& Assembly::CopyObjects(const SceneObject& original, SceneObject* parent,
                                   std::vector<std::pair<Handle, Handle>>& copies) {
    SceneGraph& graph = PerRun<SceneGraph>();
    SceneObject& copy = graph.MakeObject(original._name, parent, graph.Current().id);
    // Objects and components are both listed, as a field may refer to either.
    copies.emplace_back(original.Id(), copy.Id());
    copy._tag = original._tag;
    copy._layer = original._layer;
    copy._shown = original._shown;
    copy._local = original._local;
    copy._localScale = original._localScale;
    copy._localAnglesAsSet = original._localAnglesAsSet;
    for (const auto& component : original._components) {
        const std::shared_ptr<Component> twin = component->_make();
        copy.Attach(twin, component->_make);
        // These fields still refer to the original's objects until `Copy` remaps them, which has
        // to wait until the whole tree exists.
        twin->Fields().CopyFrom(component->Fields());
        twin->_writtenAt = component->_writtenAt;
        copies.emplace_back(component->Id(), twin->Id());
    }
    for (const auto& child : original._children) CopyObjects(*child, &copy, copies);
    return copy;
}

Ref<SceneObject> Copy(Ref<SceneObject> original, Ref<SceneObject> parent) {
    // An empty parent leaves the copy at the root. `original` must exist, since it is dereferenced
    // unchecked.
    return Assembly::Copy(*original, parent.TryGet());
}
