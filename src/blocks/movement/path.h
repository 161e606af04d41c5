#pragma once

#include "engine/scene/list.h"
#include "engine/scene/scene_object.h"

/// The points of a path, in order.
using PathPoints = List<Ref<SceneObject>>;

/// Makes the children of `parent` the points. With no parent it warns and changes nothing.
void ReadPath(Ref<SceneObject> parent, PathPoints& points);
/// The yaw that faces along a direction.
float YawAlong(Vec3 direction);
/// Turns an object at once to face a point, and stands it upright.
void FaceTowards(Ref<SceneObject> object, Vec3 point);
