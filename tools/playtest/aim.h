#pragma once

#include <optional>
#include <string_view>

#include "engine/physics/collider.h"
#include "engine/ui/ui_input.h"
#include "engine/visual/camera.h"
#include "playtest/stage_file.h"

class ScreenProbe;

/// Where a tap of a route lands on the running stage, at this moment.
class Aim {
public:
    /// Nothing if its target is not there or hidden. Of several with the name, the outermost and then newest counts.
    static std::optional<Aim> For(const Tap& tap);
    /// The stage's object of that name or path, as a tap finds its target.
    static Ref<SceneObject> Find(std::string_view path);
    /// What a shot at a screen point would hit.
    static std::optional<RayHit> ShotAt(Vec2 point);

    Vec2 Point() const { return _point; }
    /// The width and height, in pixels, of the unbroken stretches through the point in which a tap does the same:
    /// on screen, clear of the interface, and on the target.
    Vec2 TapArea() const;

private:
    Aim(Vec2 point, Ref<SceneObject> target) : _point(point), _target(target) {}

    bool Reaches(Vec2 point, const ScreenProbe& probe) const;

    Vec2 _point;
    Ref<SceneObject> _target;
};

/// What a tap at each of many points of one frame would meet. A picture asks this of thousands of points, so the
/// display's touch areas, the camera and the pointer's layers are looked up once.
class ScreenProbe {
public:
    ScreenProbe();

    /// Off the screen, or on one of the display's touch areas, where a tap goes to the display.
    bool Covered(Vec2 point) const;
    /// What a shot at the point would hit.
    std::optional<RayHit> ShotAt(Vec2 point) const;

private:
    std::vector<UIInput::Area> _areas;
    Vec2 _screen;
    Ref<Camera> _camera;
    LayerMask _layers;
};
