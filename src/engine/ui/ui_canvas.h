#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/ui_rect.h"

class UIRoot;

/// An active object of the interface, with what it takes over from those above it.
struct UIPlacement {
    Ref<SceneObject> object;
    /// From layout units about the object to screen pixels.
    Vec2 origin{};
    Vec2 xAxis{};
    Vec2 yAxis{};
    UIRect clip;
    /// Its own widget's included.
    float alpha = 1;
    bool held = false;
    bool greyed = false;

    Vec2 ToScreen(Vec2 local) const { return origin + xAxis * local.x + yAxis * local.y; }
    /// The screen rectangle around a local one, before clipping.
    UIRect ToScreen(const UIRect& local) const;
};

/// All that is on screen: the one walk that both drawing and presses go by.
class UICanvas {
public:
    /// Back to front. What is faded out or scaled to nothing is left out.
    static std::vector<UIPlacement> Placements();
    /// Lays every root out again if the screen has changed its size.
    static void FitToScreen();

private:
    friend class UIRoot;
    static void Add(Ref<UIRoot> root);
    static void Remove(Ref<UIRoot> root);
};
