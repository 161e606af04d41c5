/*
 * Finds the screen point for a tap on a named object, and measures how much room a finger has
 * there. `Aim::For` turns a tap into a point and a target. `TapArea` then steps outwards from the
 * point for as long as a shot still reaches the target. Its `ScreenProbe` reads the interface
 * areas, screen size, camera and layers once and reuses them for every step. Nothing here sends a
 * press.
 */
#include "playtest/aim.h"

#include <algorithm>

#include "blocks/switches/switch_object.h"
#include "core/game_manager.h"
#include "core/pointer.h"
#include "engine/device/device.h"
#include "engine/physics/physics.h"
#include "engine/rope/rope_line.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_input.h"
#include "engine/visual/camera.h"

namespace {

// Steps and limit are in screen units. A smaller step measures more finely but casts more shots.
constexpr float kProbeStep = 2;
constexpr float kLongestProbe = 200;

/// Breadth first, so that a stage's own objects come before those inside its pieces.
Ref<SceneObject> FindBelow(Ref<SceneObject> start, std::string_view name) {
    for (std::vector<Ref<SceneObject>> level = start->Children(); !level.empty();) {
        std::vector<Ref<SceneObject>> next;
        Ref<SceneObject> newest;
        for (const Ref<SceneObject> object : level) {
            // Skipping an inactive object also leaves out everything below it, as its children are
            // never queued.
            if (!object->IsActive()) continue;
            // Of several objects with one name on the same level, the one with the highest serial
            // wins, so the whole level is looked at before returning.
            if (object->Name() == name && (!newest || object->Serial() > newest->Serial())) newest = object;
            std::ranges::copy(object->Children(), std::back_inserter(next));
        }
        if (newest) return newest;
        level = std::move(next);
    }
    return {};
}

Ref<SceneObject> FindTarget(std::string_view path) {
    Ref<SceneObject> found = GameManager::Instance();
    while (found && !path.empty()) {
        const std::string_view step = path.substr(0, path.find('/'));
        // `Door/Handle` first gives `Door` and leaves `Handle`. The last step has no slash after
        // it, and `min` keeps the cut within the text.
        path.remove_prefix(std::min(step.size() + 1, path.size()));
        found = FindBelow(found, step);
    }
    return found;
}

/// The middle of its rope or of its broadest collider that a shot can hit, its own before its children's.
Vec3 MiddleOf(Ref<SceneObject> target) {
    if (const Ref<RopeLine> rope = target->Get<RopeLine>()) return rope->Middle();
    // Children count only if the target has no usable collider of its own.
    for (const std::vector<Ref<Collider>>& colliders :
         {target->GetAll<Collider>(), target->GetAllInChildren<Collider>()}) {
        std::optional<Bounds> broadest;
        for (const Ref<Collider> collider : colliders) {
            if (!collider->IsEnabled() || collider->ShotsPass()) continue;
            const Bounds bounds = collider->WorldBounds();
            // Breadth is width times height, without depth: 4 by 1 by 1 beats 1 by 1 by 9. On a
            // tie the earlier one stays.
            if (!broadest || bounds.Size().x * bounds.Size().y > broadest->Size().x * broadest->Size().y)
                broadest = bounds;
        }
        if (broadest) return broadest->Centre();
    }
    return target->Position();
}

}  // namespace

Ref<SceneObject> Aim::Find(std::string_view path) {
    return FindTarget(path);
}

std::optional<Aim> Aim::For(const Tap& tap) {
    // Pixels count down from the top and screen points up from the bottom: on a screen 1000 high,
    // pixel row 200 is at 800. There is no target, so `TapArea` gives zero for such an aim.
    if (tap.pixel) return Aim({tap.pixel->x, Screen::Size().y - tap.pixel->y}, {});
    if (tap.target.empty()) {
        // Without a target name the offset is itself a point in the world, and whatever a shot
        // there hits becomes the target.
        const Vec2 point = Camera::Main()->WorldToScreen(tap.offset);
        const std::optional<RayHit> hit = ShotAt(point);
        return Aim(point, hit ? hit->object : nullptr);
    }
    const Ref<SceneObject> target = Find(tap.target);
    if (!target) return std::nullopt;
    // The offset is added in the world, before the point is projected to the screen.
    return Aim(Camera::Main()->WorldToScreen(MiddleOf(target) + tap.offset), target);
}

std::optional<RayHit> Aim::ShotAt(Vec2 point) {
    return Physics::CastShot(Camera::Main()->RayThrough(point), kEndlessRay, Scenes::Find<Pointer>()->ReceivedLayer);
}

Vec2 Aim::TapArea() const {
    const ScreenProbe probe;
    if (!Reaches(_point, probe)) return {};
    const auto reach = [&](Vec2 direction) {
        float distance = 0;
        // The point one step further is tested before the distance grows, so `distance` is the
        // last that reached the target.
        while (distance < kLongestProbe && Reaches(_point + direction * (distance + kProbeStep), probe))
            distance += kProbeStep;
        // The edge lies somewhere between the last hit and the next step, so half a step is added:
        // a last hit at 6 gives 7. A lone point therefore measures 2 by 2.
        return distance + kProbeStep / 2;
    };
    return {reach({-1, 0}) + reach({1, 0}), reach({0, -1}) + reach({0, 1})};
}

bool Aim::Reaches(Vec2 point, const ScreenProbe& probe) const {
    // Interface areas are checked first, because a point under one does not count even if a shot
    // would hit the target.
    if (probe.Covered(point)) return false;
    const std::optional<RayHit> hit = probe.ShotAt(point);
    if (!hit || !_target) return false;
    const Ref<SwitchObject> aimedAt = _target->GetInParents<SwitchObject>();
    // For a target inside a switch, a hit on any part of that same switch counts. Otherwise the
    // object hit has to lie within the target.
    return aimedAt ? hit->object->GetInParents<SwitchObject>() == aimedAt : hit->object->IsWithin(_target);
}

// The values are a snapshot, so a probe should be made anew after frames have run.
ScreenProbe::ScreenProbe()
    : _areas(UIInput::Areas()),
      _screen(Screen::Size()),
      _camera(Camera::Main()),
      _layers(Scenes::Find<Pointer>()->ReceivedLayer) {}

bool ScreenProbe::Covered(Vec2 point) const {
    // A point off the screen counts as covered, which ends the walk in `TapArea` at the screen's
    // edge.
    return !UIRect{{}, _screen}.Contains(point) ||
           std::ranges::any_of(_areas, [&](const UIInput::Area& area) { return area.rect.Contains(point); });
}

std::optional<RayHit> ScreenProbe::ShotAt(Vec2 point) const {
    return Physics::CastShot(_camera->RayThrough(point), kEndlessRay, _layers);
}
