#pragma once

#include "engine/scene/scene_object.h"

struct Material;

/// Helpers on scene objects. The walks include the object itself and hidden children, and skip an absent object.
namespace SceneObjectExtension {

/// An empty child that sits at the world's origin.
Ref<SceneObject> CreateChild(Ref<SceneObject> parent, std::string childName);
void SetLayerInChildren(Ref<SceneObject> object, int layerNo);
void SetTagInChildren(Ref<SceneObject> object, const std::string& tagName);
/// Every renderer gets a copy of its own.
void SetMaterialInChildren(Ref<SceneObject> object, const Material& material);

}  // namespace SceneObjectExtension
