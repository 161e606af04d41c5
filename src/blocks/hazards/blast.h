#pragma once

#include "engine/scene/scene_object.h"

// Each places an explosion at a point in the world, under `parent` or at the root, and returns it. None makes a sound.

/// Only for show: its collider is off.
Ref<SceneObject> SpawnBlast(Vec3 at, Ref<SceneObject> parent = {});
/// Kills whom it touches in its first moment.
Ref<SceneObject> SpawnDeadlyBlast(Vec3 at, Ref<SceneObject> parent = {});
/// The deadly blast moved to the harmless layer: triggers notice it, but nobody dies of it.
Ref<SceneObject> SpawnHarmlessBlast(Vec3 at, Ref<SceneObject> parent = {});

/// Scales the blast so that it kills, and is drawn, out to `radius`; what it throws stays as it was.
void SetBlastRadius(Ref<SceneObject> blast, float radius);
void PlayBlastSound();
