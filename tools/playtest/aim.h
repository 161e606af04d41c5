#pragma once

#include <optional>
#include <string_view>

#include "engine/physics/collider.h"
#include "playtest/stage_file.h"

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

    bool Reaches(Vec2 point) const;

    Vec2 _point;
    Ref<SceneObject> _target;
};
