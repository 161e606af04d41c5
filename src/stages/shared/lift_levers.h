#pragma once

#include "stages/script.h"

/// What the levers of the lift stages do: one lifts the friend with his platform, one slides the anchor of the hanging
/// killer along, and one lowers it. Each move starts from where its object stands.
namespace LiftLevers {

inline constexpr float kLift = 4;
inline constexpr float kLiftSeconds = 2;
inline constexpr float kSlide = 5;
inline constexpr float kSlideSeconds = 2.5f;
inline constexpr float kDrop = 9;
inline constexpr float kDropSeconds = 4.5f;

inline void Lift(Component& script, Ref<SceneObject> player, Ref<SceneObject> platform) {
    for (const Ref<SceneObject> each : {player, platform}) {
        script.Tween().LocalMoveY(each, each->LocalPosition().y + kLift, kLiftSeconds).Linear();
    }
}

inline void SlideAnchor(Component& script, Ref<SceneObject> anchor) {
    script.Tween().LocalMoveX(anchor, anchor->LocalPosition().x + kSlide, kSlideSeconds).Linear();
}

inline void LowerAnchor(Component& script, Ref<SceneObject> anchor) {
    script.Tween().MoveY(anchor, anchor->Position().y - kDrop, kDropSeconds).Linear();
}

}  // namespace LiftLevers
