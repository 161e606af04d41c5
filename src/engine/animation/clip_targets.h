#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/scene/scene_object.h"

/// What a clip means by a path from the animated object: each step is a descendant's name, "." or "..".
/// Absent if there is no such object.
Ref<SceneObject> FindClipTarget(Ref<SceneObject> animated, std::string_view path);

/// Throws a `DataError` unless every call of every clip has an object, a method and an argument that fits.
void CheckClipCalls(Ref<SceneObject> animated, const ClipSet& clips);

/// Does nothing if what it called has been destroyed since the check.
void MakeClipCall(Ref<SceneObject> animated, const ClipCall& call);
