#pragma once

#include "engine/tween/timeline.h"
#include "engine/tween/tween.h"

/// One vector of an object's transform.
struct TransformProperty {
    Vec3 (SceneObject::*get)() const;
    void (SceneObject::*set)(Vec3);

    Vec3 Of(Ref<SceneObject> object) const { return ((*object).*get)(); }
    void Set(Ref<SceneObject> object, Vec3 value) const { ((*object).*set)(value); }
};

inline constexpr TransformProperty kWorldPosition{&SceneObject::Position, &SceneObject::SetPosition};
inline constexpr TransformProperty kLocalPosition{&SceneObject::LocalPosition, &SceneObject::SetLocalPosition};
inline constexpr TransformProperty kWorldAngles{&SceneObject::Angles, &SceneObject::SetAngles};
inline constexpr TransformProperty kLocalAngles{&SceneObject::LocalAngles, &SceneObject::SetLocalAngles};
inline constexpr TransformProperty kLocalScale{&SceneObject::LocalScale, &SceneObject::SetLocalScale};

/// The ways that tweens take a transform. Each reads its start value when its tween begins.
namespace courses {

using Planner = PropertyTimeline::Planner;

Planner Straight(Ref<SceneObject> object, TransformProperty property, Vec3 to);
Planner AlongAxis(Ref<SceneObject> object, TransformProperty property, int axis, float to);
Planner Jumping(Ref<SceneObject> object, TransformProperty property, Vec3 to, float power, int jumps);
Planner Following(Ref<SceneObject> object, TweenRoute route);
Planner Turning(Ref<SceneObject> object, TransformProperty angles, Vec3 to, Turn turn);
Planner Facing(Ref<SceneObject> object, Vec3 point, Vec3 up);
/// Adds each of the offsets in turn, and at last none, to whatever else moves the object.
Planner Swinging(Ref<SceneObject> object, TransformProperty property, std::vector<Vec3> offsets);

std::vector<Vec3> ShakeOffsets(float seconds, Vec3 strength, int vibrato, float randomness, bool fadeOut);
std::vector<Vec3> PunchOffsets(float seconds, Vec3 punch, int vibrato, float elasticity);

}  // namespace courses
