#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/ui_rect.h"

/// Hands each press to the topmost touch area under it, before any script sees the frame's input.
class UIInput {
public:
    /// A touch area as it stands on screen, in pixels.
    struct Area {
        Ref<SceneObject> object;
        UIRect rect;
    };

    /// The object that took the last press: the fall-through object if that landed on no touch area.
    static Ref<SceneObject> Selected();
    /// What hears of the presses that land on no touch area; usually absent.
    static Ref<SceneObject> FallThrough();
    static void SetFallThrough(Ref<SceneObject> object);

    /// The object whose touch area a press at that screen point would land on, if any.
    static Ref<SceneObject> HitAt(Vec2 point);
    /// Every area that takes presses now, back to front. One may cover another.
    static std::vector<Area> Areas();
    /// Whether a tap in the middle of the object's touch area would click it now.
    static bool CanClick(Ref<SceneObject> object);
};
