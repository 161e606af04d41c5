/*
 * Answers queries about a scene object's subtree and passes simple edits on to the object or to
 * shared helpers. The three searches by partial name build on one another: `FindDeepChilds` does
 * the walk, `FindDeepChild` takes its front entry, and `FindSameDeepChilds` widens that entry to
 * its siblings.
 */
#include "core/extension_transform.h"

#include "framework/utility/scene_object_extension.h"

namespace ExtensionTransform {

Vec2 position2D(Ref<SceneObject> object) {
    return object->Position();
}

Vec2 localPosition2D(Ref<SceneObject> object) {
    return object->LocalPosition();
}

std::vector<Ref<SceneObject>> children(Ref<SceneObject> object) {
    return object->Children();
}

Ref<SceneObject> FindChild(Ref<SceneObject> self, std::string_view name) {
    return self->FindDescendant(name);
}

Ref<SceneObject> FindDeepChild(Ref<SceneObject> self, std::string_view name) {
    const std::vector<Ref<SceneObject>> matches = FindDeepChilds(self, name);
    return matches.empty() ? Ref<SceneObject>() : matches.front();
}

std::vector<Ref<SceneObject>> FindDeepChilds(Ref<SceneObject> self, std::string_view name) {
    std::vector<Ref<SceneObject>> matches;
    for (const Ref<SceneObject> object : self->Subtree()) {
        // The walk gives a match's descendants straight after it, so testing against the last
        // match is enough. With `Door` holding `DoorKnob`, a search for `Door` returns only
        // `Door`.
        const bool isInsideMatch = !matches.empty() && object->IsWithin(matches.back());
        if (object != self && !isInsideMatch && object->NameContains(name)) matches.push_back(object);
    }
    return matches;
}

std::vector<Ref<SceneObject>> FindSameDeepChilds(Ref<SceneObject> self, std::string_view name) {
    const Ref<SceneObject> first = FindDeepChild(self, name);
    if (!first) return {};
    // There is a parent, since the search never returns `self`. Matches in other branches are left
    // out.
    std::vector<Ref<SceneObject>> siblings = first->Parent()->Children();
    std::erase_if(siblings, [name](Ref<SceneObject> sibling) { return !sibling->NameContains(name); });
    return siblings;
}

void ActionRecursively(Ref<SceneObject> object, const std::function<void(Ref<SceneObject>)>& action) {
    for (const Ref<SceneObject> part : object->Subtree()) action(part);
}

void SetActive(Ref<SceneObject> object, bool active) {
    (active ? Show : Hide)(object);
}

bool activeInHierarchy(Ref<SceneObject> object) {
    return IsActive(object);
}

void SetChildsLayer(Ref<SceneObject> object, int layer) {
    SceneObjectExtension::SetLayerInChildren(object, layer);
}

}  // namespace ExtensionTransform
