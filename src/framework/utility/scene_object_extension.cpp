/*
 * Creates children and spreads one setting over an object tree. Layers and tags go to the objects
 * of the subtree, while a material goes to the renderers found there.
 */
#include "framework/utility/scene_object_extension.h"

#include "engine/visual/mesh_renderer.h"

Ref<SceneObject> SceneObjectExtension::CreateChild(Ref<SceneObject> parent, std::string childName) {
    const Ref<SceneObject> child = SceneObject::Create(std::move(childName));
    child->SetParent(parent);
    return child;
}

void SceneObjectExtension::SetLayerInChildren(Ref<SceneObject> object, int layerNo) {
    if (!object) return;
    for (const Ref<SceneObject> part : object->Subtree()) part->SetLayer(layerNo);
}

void SceneObjectExtension::SetTagInChildren(Ref<SceneObject> object, const std::string& tagName) {
    if (!object) return;
    for (const Ref<SceneObject> part : object->Subtree()) part->SetTag(tagName);
}

void SceneObjectExtension::SetMaterialInChildren(Ref<SceneObject> object, const Material& material) {
    if (!object) return;
    // Search::All brings in renderers on hidden parts; parts without a MeshRenderer are left
    // alone.
    for (const Ref<MeshRenderer> renderer : object->GetAllInChildren<MeshRenderer>(Search::All)) {
        renderer->SetMaterial(material);
    }
}
